/*
 * Runs one cut-scene at a time as a single routine. Play refuses or starts it; Run then fades the
 * field out, lets the player draw into a texture shown over the screen, and hands the units back
 * behind the end fade. The player runs beside Run and signals it through _isEndFade and isFinish.
 * A skip goes to the player alone, and Run follows through the same signals.
 */
#include "battle/hud/battle_cutscene.h"

#include "battle/presentation/characters/chara_actor.h"
#include "battle/presentation/cutscenes/cutscene_manager.h"
#include "engine/device/screen.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(BattleCutscene, FIELDS(_player, _root, _picture, _fade), HANDLERS(OnClickSkip));

namespace {

/// The figures and the effects that a cut-scene shows; its units add the layers of their shadows and weapons.
constexpr int kCutsceneLayerMask = 1 << 0 | 1 << 28;

} // namespace

Routine BattleCutscene::Load() {
    co_await _player->Load(LeaderFinish, {});
    co_await _player->Load(BossEntrance, {});
}

bool BattleCutscene::Play(const std::string& cutsceneId, std::vector<Ref<CharaActor>> actors, Callback<void()> onEnd) {
    if (_isPlaying || !_player->CheckLoad(cutsceneId)) {
        return false;
    }
    // Set before the routine starts, so that a second request is refused even during the opening
    // fade.
    _isPlaying = true;
    StartRoutine(Run(cutsceneId, std::move(actors), std::move(onEnd)));
    return true;
}

void BattleCutscene::OnClickSkip() {
    if (_isPlaying && _player->isPlaying()) {
        _player->Skip();
    }
}

// The arguments are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
Routine BattleCutscene::Run(std::string cutsceneId, std::vector<Ref<CharaActor>> actors, Callback<void()> onEnd) {
    const std::shared_ptr<SimpleCutscene::CutsceneData> cutscene = _player->GetCutsceneData(cutsceneId);
    // `env` points into the data that `cutscene` holds, so that pointer has to live as long as the
    // routine.
    const SimpleCutscene::CutsceneEnv& env = cutscene->env;
    _root->SetActive(true);
    co_await Fade(env.startFade.fadeColor, env.startFade.fadeOutCurve, env.startFade.FadeOutFrame());

    const glm::ivec2 size(Screen::size());
    const auto picture = std::make_shared<RenderTexture>(size.x, size.y, 24);
    _picture->SetTexture(picture);
    _picture->object().SetActive(true);
    std::vector<Ref<BaseActor>> units;
    for (const Ref<CharaActor>& actor : actors) {
        if (actor) {
            actor->SetCutsceneMode();
        }
        // A missing unit still takes its slot, or the later ones would slip into the wrong roles.
        units.push_back(actor);
    }
    _isEndFade = false;
    // Started rather than awaited, so that the cut-scene already moves while the fade clears. The
    // flag is reset first, since the callback may set it at any time from here on.
    _player->StartRoutine(
        _player->Play(cutsceneId, picture, kCutsceneLayerMask, units, Bind([this] { _isEndFade = true; })));
    co_await Fade(env.startFade.fadeColor, env.startFade.fadeInCurve, env.startFade.FadeInFrame());
    // The end fade takes as long as the frames left once the player asks for it, or from a skip.
    co_await Until(Bind([this] { return _isEndFade || _player->isFinish(); }));
    // A cut-scene may finish without asking for the end fade; the fade out is then left out.
    if (_isEndFade) {
        co_await Fade(env.endFade.fadeColor, env.endFade.fadeOutCurve, env.endFade.FadeOutFrame());
    }
    co_await Until(Bind([this] { return _player->isFinish(); }));

    _player->End();
    for (const Ref<CharaActor>& actor : actors) {
        if (actor) {
            actor->ResetCutsceneMode();
        }
    }
    _picture->SetTexture(nullptr);
    _picture->object().SetActive(false);
    co_await Fade(env.endFade.fadeColor, env.endFade.fadeInCurve, env.endFade.FadeInFrame());
    _root->SetActive(false);
    // Cleared before the callback, which may then start another cut-scene.
    _isPlaying = false;
    onEnd();
}

// Four frames evaluate the curve at 0.25, 0.5, 0.75 and 1, with a wait between them but none after
// the last. Zero frames set the curve's end value at once.
Routine BattleCutscene::Fade(Color color, Curve curve, int frames) {
    for (int frame = frames > 0 ? 1 : 0; frame <= frames; ++frame) {
        color.a = curve.Evaluate(frames > 0 ? float(frame) / float(frames) : 1);
        _fade->SetColor(color);
        if (frame < frames) {
            co_await NextFrame();
        }
    }
}

} // namespace drevan
