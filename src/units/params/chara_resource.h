#pragma once

#include "assets/ondemand/on_demand_source.h"
#include "units/params/chara_param_base.h"

namespace drevan {

class PartyDataBase;

/// Collects the units that a scene is about to show, and says which archives they need.
class CharaResource : public IOnDemand {
public:
    enum class Attr {
        None = 0,
        CharaModel = 1,
        WeaponModel = 2,
        Voice = 8,
        Portrait = 16,
        AllPortrait = Voice | Portrait,
        AllModel = CharaModel | WeaponModel | AllPortrait,
        All = AllModel,
    };
    using Unit = std::shared_ptr<const CharaParamBase>;
    using Names = std::vector<std::string>;

    friend constexpr Attr operator|(Attr a, Attr b) { return Attr(int(a) | int(b)); }
    static constexpr bool IsAttr(Attr attr, Attr comp) { return (int(attr) & int(comp)) != 0; }

    /// Null is skipped.
    void Register(const Unit& charaParam, Attr attr);
    template <std::ranges::range Units>
    void Register(const Units& units, Attr attr) {
        for (const auto& unit : units) {
            Register(unit, attr);
        }
    }
    /// The six of a deck; of an area-fight deck, the leaders.
    void Register(const PartyDataBase& party, Attr attr);

    void AddModel(const Unit& cp);
    void AddAnimatorController(const std::string& name);
    void AddWeapon(const Unit& cp);
    void AddVoice(const Unit& cp);
    void AddPortrait(const Unit& cp);

    const std::vector<Unit>& CharaModels() const { return m_ModelIds; }
    const std::vector<Unit>& CharaVoices() const { return m_CharaVoice; }
    Names CharaModelIds() const { return CharaParamBase::Collect(m_ModelIds, &CharaParamBase::GetModelIds); }
    /// Each weapon once.
    const std::vector<WeaponParam>& WeaponIds() const { return m_WeaponIds; }
    const Names& AnimationControllerNames() const { return m_AnimatorControllers; }
    const Names& Portraits() const { return m_Portraits; }

    bool IsLoadCharaModels() const { return !m_ModelIds.empty(); }
    bool IsLoadWeaponModels() const { return !m_WeaponIds.empty(); }
    bool IsLoadCharaVoices() const { return !m_CharaVoice.empty(); }
    bool IsLoadPortrait() const { return !m_Portraits.empty(); }

    /// Weapons count only for units whose models are registered too.
    Names GetAssetBundles() const override;

private:
    std::vector<Unit> m_ModelIds;
    std::vector<WeaponParam> m_WeaponIds;
    std::vector<Unit> m_CharaVoice;
    Names m_Portraits;
    Names m_AnimatorControllers;
};

} // namespace drevan
