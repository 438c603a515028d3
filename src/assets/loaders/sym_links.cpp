/*
 * Fills images and texts from the fields of components when these begin. The two atlas links find
 * their atlas by the name of their kind, and the text link looks up its keys in the string table.
 */
#include "assets/loaders/sym_links.h"

#include "assets/loaders/sprites.h"
#include "data/text/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {
namespace {

/// A link's kinds have the names of their atlases.
template <class Kind>
std::optional<SpriteLoader> LoaderFor(Kind kind) {
    using AtlasType = UIAtlasStorageManager::AtlasType;
    // Matched by name and not by number: `LocalAtlas::Invasion` becomes `AtlasType::Invasion`. A
    // new kind therefore needs a namesake among the atlases, or there is nothing to dereference. A
    // value outside the enum gives no loader.
    return IsEnumerator(kind) ? std::optional(SpriteLoader{*ParseEnum<AtlasType>(EnumName(kind))}) : std::nullopt;
}

} // namespace

SCHEMA(DBAtlasSymLink, FIELDS(m_Type, m_SpriteName));
SCHEMA(DBAtlasSymLinkLocal, FIELDS(m_Type, m_SpriteName), HANDLERS(ChangeSprite));
SCHEMA(DBTextSymLink, FIELDS(text_id, multilineText_ids));

void DBAtlasSymLink::OnBegin() {
    if (const auto load = LoaderFor(m_Type)) {
        (*load)(m_SpriteName, GetComponent<Image>());
    }
}

void DBAtlasSymLinkLocal::ChangeSprite(std::string spriteName) {
    m_SpriteName = std::move(spriteName);
    const auto load = LoaderFor(m_Type);
    // An empty name clears and hides the image even without a loader. A name without a loader
    // leaves the image as it was.
    if (load || m_SpriteName.empty()) {
        const Ref<Image> image = GetComponent<Image>();
        image->SetSprite(m_SpriteName.empty() ? nullptr : (*load)(m_SpriteName));
        image->SetEnabled(image->sprite() != nullptr);
    }
}

void DBTextSymLink::OnCreate() {
    _label = object().GetComponentAbove<Text>();
    if (_label) {
        // Whatever the text held would otherwise show until `OnBegin`, or for good when no key is
        // given.
        _label->SetText("");
    }
}

void DBTextSymLink::OnBegin() {
    if (_label && !text_id.empty()) {
        _label->SetKey(Trim(text_id));
    } else if (_label && !multilineText_ids.empty()) {
        _label->SetText(JoinedLines());
    }
}

std::string DBTextSymLink::JoinedLines() const {
    std::string lines;
    for (const std::string& id : multilineText_ids) {
        const std::string key = Trim(id);
        // A key that comes back unchanged counts as having no text, and gets no line.
        if (const std::string text = Localize(key); !text.empty() && text != key) {
            lines += &id == &multilineText_ids.back() ? text : text + '\n';
        }
    }
    return lines;
}

} // namespace drevan
