/*
 * Fills the texts, colours and effect trigger of the animations for units setting out, coming home
 * and going to a rescue. OnCreate gives the starting wording, then SetWard or SetMultiWard fits it
 * to the wards concerned. The wording for several wards is one localized string, cut in two for
 * separate text parts.
 */
#include "invasion/windows/dispatch_anims.h"

#include "data/text/localize.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(DispatchStartAnim,
       FIELDS(ward, message, targetGradientColor, targetOutline, targetOutline2, targetShadow, wardText, wardNumberObj,
              multiWardText, gradient, outline1, outline2, shadow),
       HANDLERS(PlayEffect));
SCHEMA(DispatchEndAnim, FIELDS(ward, message, wardText), HANDLERS(PlayEffect));
SCHEMA(RescueAnim, FIELDS(ward, message, wardText), HANDLERS(PlayEffect));

std::pair<std::string, std::string> SplitTwoLines(const std::string& text) {
    const size_t feed = text.find('\n');
    if (feed == std::string::npos) {
        return {text, ""};
    }
    // Only the first feed is dropped; later ones stay in the second part, so "A\nB\nC" gives "A"
    // and "B\nC".
    return {text.substr(0, feed), text.substr(feed + 1)};
}

void DispatchStartAnim::OnCreate() {
    Super::OnCreate();
    ward->SetText(Localize("HO_DIS_02_WARD"));
}

// Sets again whatever SetMultiWard switches, so one instance can go from either form to the other.
void DispatchStartAnim::SetWard(int wardNumber) {
    wardNumberObj->SetActive(true);
    multiWardText->object().SetActive(false);
    wardText->SetText(Localize("HO_INV_HAR_10", wardNumber));
    trigger = DispatchAnimTrigger::DispatchStart;
    SetObjColor(object(), 0);
    message->SetText(Localize("HO_DIS_68"));
}

void DispatchStartAnim::SetMultiWard() {
    wardNumberObj->SetActive(false);
    multiWardText->object().SetActive(true);
    // PlayEffect reads this when the clip's event fires, so it must be set by then.
    trigger = DispatchAnimTrigger::MultiDispatchStart;
    SetObjColor(object(), 1);
    const auto [first, second] = SplitTwoLines(Localize("HO_DIS_127"));
    multiWardText->SetText(first);
    message->SetText(second);
}

void DispatchStartAnim::SetObjColor(Ref<SceneObject>, int index) {
    // at() throws when the index is out of range, so all four lists need an entry for both 0 and
    // 1.
    const auto pick = [index](const std::vector<Color>& colours) { return colours.at(size_t(index)); };
    targetGradientColor->bottom = pick(gradient);
    targetOutline->color = pick(outline1);
    targetOutline2->color = pick(outline2);
    targetShadow->color = pick(shadow);
}

void DispatchEndAnim::OnCreate() {
    Super::OnCreate();
    ward->SetText(Localize("HO_DIS_02_WARD"));
    message->SetText(Localize("HO_DIS_69"));
}

void DispatchEndAnim::SetWard(int wardNumber) {
    if (wardNumber >= 1) {
        wardText->SetText(Localize("HO_INV_HAR_10", wardNumber));
        // Needed on reuse, as the branch below replaces the message from OnCreate.
        message->SetText(Localize("HO_DIS_69"));
        return;
    }
    const auto [first, second] = SplitTwoLines(Localize("HO_DIS_128"));
    wardText->SetText(first);
    message->SetText(second);
}

void RescueAnim::OnCreate() {
    Super::OnCreate();
    ward->SetText(Localize("HO_DIS_02_WARD"));
    message->SetText(Localize("HO_DIS_70"));
}

// Has no form for several wards: a number below 1 is formatted like any other.
void RescueAnim::SetWard(int wardNumber) {
    wardText->SetText(Localize("HO_INV_HAR_10", wardNumber));
}

} // namespace drevan
