#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/lists/snapping_scroll.h"

namespace drevan {

class Stack;

/// A list whose pages are its children, in a row or column.
class ScrollManager : public SnappingScroll {
public:
    /// How many of the children are switched on.
    int enableListObjNum() const;
    /// Gives the pager one dot for each of those.
    void ResetPager();

    float GetPageRange() const override;
    /// How many whole pages fit in the view.
    int GetMaxViewContents() const;

    void OnBegin() override;
    void OnDragEnd(PointerEvent& event) override;

    /// The row at `index` of a list that makes its rows as it first needs them and keeps them to show again: a copy of
    /// `rowTemplate` under `content`, named after it with its index and added to this list, made when `rows` has none
    /// there yet. It comes back shown.
    template <class Row>
    Ref<Row> ShownRow(std::vector<Ref<Row>>& rows, size_t index, const Ref<Row>& rowTemplate,
                      const Ref<SceneObject>& content) {
        while (rows.size() <= index) {
            const Ref<Row> row = Instantiate(rowTemplate, content);
            row->object().SetName(rowTemplate->object().name() + std::to_string(rows.size()));
            AddChild(&row->object());
            rows.push_back(row);
        }
        const Ref<Row>& row = rows[index];
        row->object().SetActive(true);
        return row;
    }

private:
    COMPONENT(ScrollManager, SnappingScroll);

    /// The content's row or column, if it runs along the axis.
    Ref<Stack> stack() const;

    int pageCount() const override { return enableListObjNum(); }
    float spacing() const override;
    float OffsetOf(int index, Axis along) override;
    float StepDistance() override;
    void ViewCheck() override;
    void FollowPage() override;

    /// A release turns one page at most. For horizontal lists.
    bool _isSingleScroll = false;
};

} // namespace drevan
