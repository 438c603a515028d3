#pragma once

#include <string>

namespace drevan {

class SceneObject;

/// Has the pictures of every graphic in the tree, shown or not, decoded and sent ahead of their first draw.
void PreparePictures(SceneObject& tree);

/// Rasterises ahead the glyphs that the texts of `piece`, a copy placed on its canvas in the pose it first shows in,
/// need at the size they have on screen: a text with a key in its own words, any other with `characters`, those that
/// the program may write there. What is drawn afterwards at that size and pose finds its glyphs in the atlas. The
/// texts are left as they were.
void PrepareGlyphs(SceneObject& piece, const std::string& characters);

} // namespace drevan
