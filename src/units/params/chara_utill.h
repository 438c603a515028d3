#pragma once

#include <string>

namespace drevan {

class CharaParamBase;
struct PlayerUnitInfo;

/// The "new" marks of units, kept in the save. Only units obtained at the save's new-unit time can carry one.
namespace CharaUtill {

/// Forgets every mark.
void DeleteKeyFlg();

/// Until its detail is opened.
bool IsNewChara(const CharaParamBase& chara);
void OpenNewChara(const CharaParamBase& chara);

/// Marks a drawn unit, unless another copy of it has the mark.
void GashaNewChara(const PlayerUnitInfo& chara);
bool IsGashaNewChara(const PlayerUnitInfo& chara);
/// Takes the mark off whichever copy has it.
void OpenGashaNewChara(const PlayerUnitInfo& chara);

/// The text, or a dash for an order unit, which has no skill.
std::string CheckSkill(const CharaParamBase& chara, const std::string& text);
/// At its level cap, and with its weapon at full resonance and level.
bool IsMaxBuildup(const CharaParamBase& chara);

} // namespace CharaUtill

} // namespace drevan
