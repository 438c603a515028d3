/*
 * Keeps the one name table of `TopSceneMode`, built on first use so that features' constants can
 * add to it in any order at start.
 */
#include "ui/pages/home_modes.h"

namespace drevan {

#define TOP_SCENE_MODES_QUOTED(...) #__VA_ARGS__
// This extra level expands the list before `#` quotes it; quoted directly, the text would be the
// macro's own name.
#define TOP_SCENE_MODES_TEXT(...) TOP_SCENE_MODES_QUOTED(__VA_ARGS__)

ModeNames& ModeNamesOf(TopSceneMode) {
    static ModeNames names("TopSceneMode", TOP_SCENE_MODES_TEXT(TOP_SCENE_MODES_DECLARED));
    return names;
}

#undef TOP_SCENE_MODES_TEXT
#undef TOP_SCENE_MODES_QUOTED

} // namespace drevan
