#pragma once

#include "assets/sound/sound_ids.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

#include <map>

namespace drevan {

class CueInfo;
class SoundSource;

/// Plays all music, effects, jingles and voices: `Sound().PlaySeOk()`. An id or a sheet that is not there plays
/// nothing, and so does everything before `Initialize`.
class SoundManager : public Component {
public:
    SoundManager();
    ~SoundManager() override;

    /// A failure leaves the game without the sounds that were not set up.
    void Initialize();
    void InitializeInternal() { AudioInitialize(); }

    float GetBgmVolume() const { return bgmVolume; }
    float GetSeVolume() const { return seVolume; }
    float GetCvVolume() const { return cvVolume; }
    void SetBgmVolume(float volume);
    /// Jingles follow it too.
    void SetSeVolume(float volume);
    void SetCvVolume(float volume);
    void SetVolumeCueInfo(float volume);

    /// Music that is already playing goes on undisturbed.
    void PlayBgm(int bgmId);
    void PlayBgm(BgmId bgmId) { PlayBgm(static_cast<int>(bgmId)); }
    void StopBgm();
    /// -1 in silence.
    int GetPlayingBGMId() const;

    /// Sounds over the other effects.
    Playback PlaySe(int seId);
    Playback PlaySe(SeId seId) { return PlaySe(static_cast<int>(seId)); }
    Playback PlaySe(std::string_view cueName);
    /// What the named effects below do: cuts the others, and replaces no id.
    void PlayAlone(SeId seId);
    void StopSe();
    /// Whether that was the last of the named effects below.
    bool IsLastPlaySe(int id) const { return id == _lastPlayCueId; }

    /// A `stopTime` above 0 stops whichever jingle is playing after that many seconds. The fade is in milliseconds.
    void PlayJingle(JingleInfoId infoId, float stopTime = 0, int fadeOutTime = 0);
    Routine StopJingleAfter(float playTime);
    void StopJingle();

    // Voices. Each user of a sheet has an info id, so that its voices start and stop apart from the others'.
    // Every load of a sheet is a hold on it, to be given back with `DisposeCueInfo`.

    /// From a built-in file; an empty path stands for the sheet's name with ".cues".
    void CreateCueInfo(const std::string& cueSheetName, int infoId, const std::string& path = {});
    /// Damaged bytes load nothing.
    void CreateCueInfo(const std::string& cueSheetName, int infoId, std::span<const std::byte> bytes);
    void AddCueInfoDict(const std::string& cueSheetName, int infoId);
    bool IsLoadedCueSheet(const std::string& cueSheetName) const { return _cueInfoDict.contains(cueSheetName); }
    bool HasCueId(const std::string& cueSheetName, VoiceCueId voiceCueId, int infoId) const;
    Playback PlayCueInfo(const std::string& cueSheetName, int cueId, int infoId);
    Playback PlayCueInfo(const std::string& cueSheetName, std::string_view cueName, int infoId);
    Playback PlayVoice(const std::string& cueSheetName, VoiceCueId voiceCueId, int infoId);
    Playback PlayVoice(const std::string& cueSheetName, std::string_view voiceCueName, int infoId);
    void StopCueInfo(const std::string& cueSheetName, int infoId);
    void StopVoice(const std::string& cueSheetName, int infoId) { StopCueInfo(cueSheetName, infoId); }
    /// The last release unloads the sheet for every info id.
    void DisposeCueInfo(const std::string& cueSheetName, int infoId);
    void DisposeCueInfo(const std::vector<std::string>& cueSheetNames, int infoId);

    static std::string GetAssetBundleVoiceName(std::string_view assetName);
    /// Fetches the sheet's archive, through the on-demand downloader first if asked.
    Routine LoadCharacterVoice(std::string cueSheetName, int channel, bool onDemand);
    /// Loads every sheet of those units, one after the other, each under its unit's master id.
    template <class T>
    Routine LoadCharacterVoiceFromCharaParams(std::vector<std::shared_ptr<T>> charaParams) {
        for (const auto& unit : charaParams) {
            for (const std::string& sheet : unit->GetAllVoiceTable()) {
                if (!sheet.empty()) {
                    co_await LoadCharacterVoice(sheet, unit->charaId(), false);
                }
            }
        }
    }

    // The named effects. Each cuts every effect that is sounding.
    void PlaySeOk() { PlayAlone(SeId::SE_COM_01); }
    void PlaySeCancel() { PlayAlone(SeId::SE_COM_02); }
    void PlaySeDecision() { PlayAlone(SeId::SE_COM_03); }
    void PlaySeError() { PlayAlone(SeId::SE_COM_04); }
    void PlaySeWindowOpen() { PlayAlone(SeId::SE_COM_05); }
    void PlaySeTap() { PlayAlone(SeId::SE_COM_06); }
    void PlaySeSwipe() { PlayAlone(SeId::SE_HOM_07); }
    void PlaySeTurnPage() { PlayAlone(SeId::SE_HOM_08); }
    void PlaySeInDeck() { PlayAlone(SeId::SE_HOM_09); }
    void PlaySeOutDeck() { PlayAlone(SeId::SE_HOM_10); }
    void PlaySeDestroySoul() { PlayAlone(SeId::SE_HOM_11); }
    void PlaySeExaltation() { PlayAlone(SeId::SE_HOM_12); }
    void PlaySePredation() { PlayAlone(SeId::SE_HOM_13); }
    void PlaySeFatal() { PlayAlone(SeId::SE_HOM_15); }
    void PlaySeReboot() { PlayAlone(SeId::SE_HOM_16); }
    void PlaySeSkillUp() { PlayAlone(SeId::SE_HOM_17); }
    void PlaySeGashaStay() { PlayAlone(SeId::SE_HOM_22); }
    void PlaySeGashaStart() { PlayAlone(SeId::SE_HOM_23); }
    void PlaySeGashaBackOnly() { PlayAlone(SeId::SE_HOM_24); }
    void PlaySeGashaThunder() { PlayAlone(SeId::SE_HOM_25); }
    void PlaySeGashaFolder() { PlayAlone(SeId::SE_HOM_26); }
    void PlaySeGashaResultNoise() { PlayAlone(SeId::SE_HOM_27); }
    void PlaySeResultCountUp() { PlayAlone(kSeResultCountUp); }
    void PlaySeResultLevelUp() { PlayAlone(kSeResultLevelUp); }
    void PlaySeBlowSmall() { PlayAlone(SeId::SE_BAT_01); }
    void PlaySeBlowMiddle() { PlayAlone(SeId::SE_BAT_02); }
    void PlaySeSlashingSmall() { PlayAlone(SeId::SE_BAT_03); }
    void PlaySeSlashingMiddle() { PlayAlone(SeId::SE_BAT_04); }
    void PlaySeMissileSmall() { PlayAlone(SeId::SE_BAT_05); }
    void PlaySeThraneSmall() { PlayAlone(SeId::SE_BAT_07); }
    void PlaySeThraneMiddle() { PlayAlone(SeId::SE_BAT_08); }
    void PlaySeShiftType1() { PlayAlone(SeId::SE_BAT_09); }
    void PlaySeShiftType2() { PlayAlone(SeId::SE_BAT_10); }
    void PlaySeBreakType1() { PlayAlone(SeId::SE_BAT_11); }
    void PlaySeSkillBlowType1() { PlayAlone(SeId::SE_BAT_13); }
    void PlaySeSkillSlashingType1() { PlayAlone(SeId::SE_BAT_15); }
    void PlaySeSkillSlashingType2() { PlayAlone(SeId::SE_BAT_16); }
    void PlaySeSkillMissileType1() { PlayAlone(SeId::SE_BAT_17); }
    void PlaySeSkillMissileType2() { PlayAlone(SeId::SE_BAT_18); }
    void PlaySeSkillThraneType1() { PlayAlone(SeId::SE_BAT_19); }
    void PlaySeStyleDefenseType1() { PlayAlone(SeId::SE_BAT_21); }
    void PlaySeStyleAvoidType1() { PlayAlone(SeId::SE_BAT_23); }
    void PlaySeStyleAvoidType2() { PlayAlone(SeId::SE_BAT_24); }
    void PlaySeRecovery() { PlayAlone(SeId::SE_BAT_25); }
    void PlaySeBleed() { PlayAlone(SeId::SE_BAT_26); }
    void PlaySeParalyze() { PlayAlone(SeId::SE_BAT_27); }
    void PlaySeConfuse() { PlayAlone(SeId::SE_BAT_28); }
    void PlaySePowerUp() { PlayAlone(SeId::SE_BAT_29); }
    void PlaySePowerDown() { PlayAlone(SeId::SE_BAT_30); }
    void PlaySeDeathSmall() { PlayAlone(SeId::SE_BAT_31); }
    void PlaySeDrop() { PlayAlone(SeId::SE_BAT_34); }
    void PlaySePinch() { PlayAlone(SeId::SE_BAT_35); }
    void PlaySeBattleStart1() { PlayAlone(SeId::SE_BAT_36); }
    void PlaySeBattleStart2() { PlayAlone(SeId::SE_BAT_37); }
    void PlaySeDispSession() { PlayAlone(SeId::SE_BAT_38); }
    void PlaySeFriendPhase() { PlayAlone(SeId::SE_BAT_39); }
    void PlaySeEnemyPhase() { PlayAlone(SeId::SE_BAT_40); }
    void PlaySeTargetEmerge() { PlayAlone(SeId::SE_BAT_41); }
    void PlaySeStyleChange() { PlayAlone(SeId::SE_BAT_42); }
    void PlaySeInvasion() { PlayAlone(SeId::SE_BAT_43); }
    void PlaySeAura() { PlayAlone(SeId::SE_BAT_44); }
    void PlaySeSkillGauge1() { PlayAlone(SeId::SE_BAT_45); }
    void PlaySeSkillGauge3() { PlayAlone(SeId::SE_BAT_46); }
    void PlaySeShiftOK() { PlayAlone(SeId::SE_BAT_47); }
    void PlaySeFootStepLight() { PlayAlone(SeId::SE_BAT_48); }
    void PlaySeFootStepHeavy() { PlayAlone(SeId::SE_BAT_49); }
    void PlaySeBlowOff() { PlayAlone(SeId::SE_BAT_50); }
    void PlayCutinSE() { PlayAlone(SeId::SE_BAT_63); }
    /// Not remembered by `IsLastPlaySe`.
    void PlaySeResultCountDown();

private:
    COMPONENT(SoundManager, Component);

    /// The source of one of the three built-in sheets, and its cue names by id.
    struct FixedSheet {
        Ref<SoundSource> source;
        std::map<int, std::string> cueNames;

        void Open(SceneObject& owner, const std::string& sheetName);
        Playback Play(int cueId) const;
        void Stop() const;
        void SetVolume(float volume) const;
    };

    struct VoiceSheet {
        std::map<int, std::unique_ptr<CueInfo>> users;
        int holders = 1;
    };

    void AudioInitialize();
    /// Takes a hold on a registered sheet for that user.
    void Hold(const std::string& cueSheetName, int infoId);
    CueInfo* FindCueInfo(const std::string& cueSheetName, int infoId) const;

    float bgmVolume = 1;
    float seVolume = 1;
    float cvVolume = 1;
    FixedSheet _se;
    FixedSheet _bgm;
    FixedSheet _jingle;
    int _lastPlayCueId = 0;
    std::map<std::string, VoiceSheet> _cueInfoDict;
};

/// The hub's sound manager; without a hub, a silent one.
SoundManager& Sound();

} // namespace drevan
