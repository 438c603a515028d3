#pragma once

#include "engine/scene/component.h"
#include "units/enums/unit_attribute.h"

namespace drevan {

class AlphaTween;
class Image;
struct QuestData;
struct QuestInfo;

/// The attributes of a quest's bosses: one still mark, or two images that cross-fade through them in turn.
class QuestBossType : public Component {
public:
    void SetData(const QuestInfo& data);
    void SetData(const QuestData& data);
    void FinishTypeAlpha();

    const std::vector<UnitAttribute>& bossTypes() const { return _bossTypeList; }

private:
    COMPONENT(QuestBossType, Component);
    void Init(int questId);

    Ref<Image> _type01Image;
    Ref<Image> _type02Image;
    Ref<AlphaTween> _type01Alpha;
    Ref<AlphaTween> _type02Alpha;

    std::vector<UnitAttribute> _bossTypeList;
    int _typeIndex = 0;
    bool _isChangeFront = false;
};

} // namespace drevan
