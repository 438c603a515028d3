#pragma once

#include "engine/core/ref.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/transit_mode.h"

#include <memory>

namespace drevan {
class UIBase;
}

namespace drevan::Vosk {

class Tween;

/// Follows the host's mode for one panel: turns its tweens, and shows and hides its object.
class PageBase {
public:
    PageBase(IManagerPageBase& mpb, Ref<UIBase> root);
    virtual ~PageBase() = default;

    virtual void Start() {}
    virtual void End() {}
    virtual void Update();
    virtual bool isOnTransitMode(TransitMode transitMode) const { return false; }

    /// Takes the tweens on the panel's active objects, and puts them in their hidden state.
    void ResetTween(UIBase& root);
    void ResetPanel(Ref<UIBase> root) { contents = root; }
    const Ref<UIBase>& panel() const { return contents; }
    bool isTweensOn() const;
    bool isTweenActive() const;

protected:
    IManagerPageBase& mpb;
    Ref<UIBase> contents;
    bool isOn = false;
    /// These two are about the present frame.
    bool isOnChanged = false;
    bool isTweensOnChanged = false;

private:
    void OnChange(bool now);
    void UpdateState();

    std::vector<Ref<Tween>> _tweens;
    bool _prevTween = false;
};

/// A page that opens, closes and informs its panel.
class Page : public PageBase {
public:
    using PageBase::PageBase;

    void Start() override;
    void End() override;
    void Update() override;
    bool isOnTransitMode(TransitMode transitMode) const override;
};

/// The pages of one host, in the order they were added. A page may be added during any of the passes.
class Pages {
public:
    void AddPage(std::shared_ptr<PageBase> page) { _pages.push_back(std::move(page)); }
    void ClearAllPages() { _pages.clear(); }

    /// Those that are already on too.
    void StartAllPages(TransitMode transitMode);
    /// Those that are on in `from` and off in `to`.
    void EndAllPages(TransitMode from, TransitMode to);
    void UpdateAllPages();

    /// The first page's panel that is a `T`, hidden or not; empty when none is.
    template <class T>
    Ref<T> FindPanel() const {
        for (const auto& page : _pages) {
            if (const Ref<T> panel = page->panel().template As<T>()) {
                return panel;
            }
        }
        return nullptr;
    }

private:
    template <class Visit>
    void ForEachPage(Visit visit);

    std::vector<std::shared_ptr<PageBase>> _pages;
};

} // namespace drevan::Vosk
