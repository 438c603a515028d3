#pragma once

#include "engine/core/log.h"
#include "engine/scene/objects.h"

namespace drevan::Zb {

/// Base of a pooled entry. An entry is in use while it is shown.
class DataObjectPool : public Component {
public:
    bool IsUse() const { return object().active(); }
    void SetUse(bool isUse) { object().SetActive(isUse); }

    /// Free for the pool's user.
    int SeqId = 0;
    int SlotId = 0;

private:
    COMPONENT(DataObjectPool, Component);
};

/// Entries under one parent that are hidden and shown again in place of being destroyed and made. It never shrinks.
template <std::derived_from<DataObjectPool> T>
class DataObjectPoolList {
public:
    DataObjectPoolList() = default;

    /// Of copies of `entity`, which is not an entry itself.
    DataObjectPoolList(Ref<SceneObject> parentObj, Ref<T> entity, int numPool) : _parent(parentObj) {
        Grow(entity, numPool);
    }

    /// Of bare objects that carry a `T`.
    DataObjectPoolList(Ref<SceneObject> parentObj, int numPool) : _parent(parentObj) {
        if (numPool >= 1) {
            SetObjectEntity(SceneObject::Create("entity")->AddComponent<T>());
            Grow(_entries.front(), numPool - 1);
        }
    }

    Ref<T> AddObjectEntity(Ref<T> entity) {
        SetObjectEntity(Instantiate(entity, _parent));
        return _entries.back();
    }

    void SetObjectEntity(Ref<T> entity) {
        entity->SlotId = int(_entries.size());
        entity->object().SetName(TypeName(typeid(T)) + std::to_string(entity->SlotId));
        CustomFormat::Identity(entity->object(), _parent);
        entity->SetUse(false);
        _entries.push_back(entity);
    }

    /// Shows the first free entry. When the pool has to grow, the new entry comes back hidden.
    Ref<T> FindEntityPool() {
        for (const Ref<T>& entry : _entries) {
            if (!entry->IsUse()) {
                entry->SetUse(true);
                return entry;
            }
        }
        return AddObjectEntity(_entries.at(0));
    }

    Ref<T> FindSlot(int slotId) const { return slotId < std::ssize(_entries) ? _entries.at(slotId) : nullptr; }

    Ref<T> FindSeqId(int seqId) const {
        const auto found = std::ranges::find_if(_entries, [&](const Ref<T>& entry) { return entry->SeqId == seqId; });
        return found == _entries.end() ? nullptr : *found;
    }

    const std::vector<Ref<T>>& ObjectPoolList() const { return _entries; }
    Ref<T> operator[](int slotId) const { return _entries.at(slotId); }

private:
    void Grow(Ref<T> entity, int count) {
        for (int i = 0; i < count; ++i) {
            AddObjectEntity(entity);
        }
    }

    Ref<SceneObject> _parent;
    std::vector<Ref<T>> _entries;
};

} // namespace drevan::Zb
