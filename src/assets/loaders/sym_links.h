#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// Shows a sprite of a downloaded atlas on the image of its object.
class DBAtlasSymLink : public Component {
public:
    NESTED_ENUM(ServerAtlas, Item, GashaEffect, StringCommon = 1000, StringHome, StringBattle);

private:
    COMPONENT(DBAtlasSymLink, Component);
    void OnBegin() override;

    ServerAtlas m_Type = ServerAtlas::Item;
    std::string m_SpriteName;
};

/// Shows a sprite of a built-in atlas on the image of its object, which is hidden when there is none.
class DBAtlasSymLinkLocal : public Component {
public:
    NESTED_ENUM(LocalAtlas, HomeCommon, Invasion, AreaFightRate);

    void ChangeSprite(std::string spriteName);

private:
    COMPONENT(DBAtlasSymLinkLocal, Component);
    void OnBegin() override { ChangeSprite(m_SpriteName); }

    LocalAtlas m_Type = LocalAtlas::HomeCommon;
    std::string m_SpriteName;
};

/// Fills the nearest text, on its object or above, from the string table: one key, or else a line for each of several.
class DBTextSymLink : public Component {
    COMPONENT(DBTextSymLink, Component);
    void OnCreate() override;
    void OnBegin() override;
    std::string JoinedLines() const;

    std::string text_id;
    std::vector<std::string> multilineText_ids;
    Ref<Text> _label;
};

} // namespace drevan
