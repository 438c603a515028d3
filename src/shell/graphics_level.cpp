/*
 * Keeps the graphics level in the save data and derives the battle's sizes and limits from it.
 */
#include "shell/graphics_level.h"

#include "data/save/save_data.h"
#include "engine/device/screen.h"

namespace drevan::GraphicsLevel {

GraphicType level() {
    return GraphicType(SaveData::Get().GetGraphicLevel());
}

void SetLevel(GraphicType newLevel) {
    if (newLevel != level()) {
        SaveData::Get().SetGraphicLevel(int(newLevel));
    }
}

int BattleTargetHeight() {
    if (level() == LowQuality) {
        return 738;
    }
    // `Best` doubles the height only on a screen taller than 1024; at exactly 1024 it stays 1024.
    return level() == Best && Screen::height() > 1024 ? 2048 : 1024;
}

int GetInvasionWardLivly() {
    if (level() == LowQuality) {
        return 1;
    }
    return level() == Best ? 4 : 2;
}

} // namespace drevan::GraphicsLevel
