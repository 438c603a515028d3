#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/ref.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace drevan {

/// Dialogs open over the pages, in the order they opened. They are kept by weak reference: one destroyed by other
/// means stays listed, is skipped by every question, and is forgotten by `Prune` or when the layer empties.
///
/// The layer keeps the order and nothing else; whoever owns one decides what the back key reaches and how a dialog
/// goes: the screens' dialogs close oldest first, the system's dialogs and the web pages' topmost first.
template <class D>
class DialogLayer {
public:
    /// A dialog that has just opened goes on top; one on the layer already keeps its place.
    void Add(Ref<D> dialog) {
        if (dialog && !Contains(*dialog)) {
            _dialogs.push_back(std::move(dialog));
        }
    }

    /// Takes it off without closing it; false when it was not on the layer.
    bool Remove(const D& dialog) {
        return std::erase_if(_dialogs, [&](const Ref<D>& entry) { return entry.get() == &dialog; }) > 0;
    }

    /// Empties the layer and hands back what was on it, oldest first, the gone ones included (as empty references).
    std::vector<Ref<D>> TakeAll() { return std::exchange(_dialogs, {}); }

    /// Forgets the dialogs that are gone.
    void Prune() {
        std::erase_if(_dialogs, [](const Ref<D>& entry) { return !entry; });
    }

    bool Contains(const D& dialog) const {
        return std::ranges::any_of(_dialogs, [&](const Ref<D>& entry) { return entry.get() == &dialog; });
    }

    /// Oldest first, with the hidden and the gone ones.
    const std::vector<Ref<D>>& entries() const { return _dialogs; }
    std::size_t size() const { return _dialogs.size(); }
    bool empty() const { return _dialogs.empty(); }

    /// The first one opened; empty when the layer is, or when that one is gone.
    Ref<D> Oldest() const { return _dialogs.empty() ? Ref<D>() : _dialogs.front(); }

    /// The last one opened of those that live and that `accept` takes; empty when there is none.
    Ref<D> Newest(FunctionRef<bool(D&)> accept) const {
        for (auto it = _dialogs.rbegin(); it != _dialogs.rend(); ++it) {
            if (D* dialog = it->get(); dialog && accept(*dialog)) {
                return *it;
            }
        }
        return nullptr;
    }

    /// Of those that live and that `accept` takes, the one of the greatest `rank`; on equal ranks the one opened
    /// first. Empty when there is none.
    Ref<D> Highest(FunctionRef<bool(D&)> accept, FunctionRef<int(const D&)> rank) const {
        Ref<D> best;
        int bestRank = 0;
        for (const Ref<D>& entry : _dialogs) {
            D* dialog = entry.get();
            if (!dialog || !accept(*dialog)) {
                continue;
            }
            if (const int own = rank(*dialog); !best || own > bestRank) {
                best = entry;
                bestRank = own;
            }
        }
        return best;
    }

private:
    std::vector<Ref<D>> _dialogs;
};

} // namespace drevan
