#pragma once

#include "gacha/gasha_data.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class CharaParam;
class GashaCatalog;
class GashaChangeItem;
class GashaTopManager;
class PagerManager;
class TemplateCreate;
struct Response_gasha_Play;

/// The gacha area of the home scene. It keeps the list of the gachas that can be drawn now and the place in it,
/// opens the catalog and the page of one gacha, watches the opening and closing times, shows the messages that
/// follow a draw, and makes the draw: it sends the request, takes what the server answers into the player's data and
/// hands the results to the draw scene.
class GashaManager : public UIBase {
public:
    /// Builds the lists and opens the catalog, or, after a draw or for a chosen gacha, that gacha's page.
    void SetData(const GashaDataList& data, const std::string& gachatoken, Callback<void(bool)> footerChangeActive);
    void ChangeGashaMode(TransitMode mode);

    void OpenGashaTop();
    void OpenGashaTop(int no);
    /// The entry at that place; for the ticket group, the ticket gacha on show.
    std::shared_ptr<GashaData> GetGashaData(int index) const;
    void ChangeGashaTop(int index);
    void NextGashaTop() { ChangeGashaTop(_gashaIndex + 1); }
    void BackGashaTop() { ChangeGashaTop(_gashaIndex - 1); }
    void ChangeTicketGashaTop(int addIndex);
    /// A ticket switcher entry's tap: the ticket gacha of that number.
    void SelectTicketGasha(int no);
    void ChangeGashaTopByNo(int no);
    void MoveGashaTop(int index, bool flashmove);

    // The messages that follow a draw, one after another.
    void PollingDialog();
    void OpenGashaBonusDialog(const GachaBonus& bonus);

    void RequestPlayGasha(std::shared_ptr<GashaData> data, int mode);
    void RequestPlayGashaResult(bool success, std::shared_ptr<Response_gasha_Play> res);
    void ResponcePlayGasha(const Response_gasha_Play& res);
    /// A unit that fights, or an order unit, that the picture book lacks.
    static bool IsNewUnit(int itemId);
    void SelectUnit(std::shared_ptr<CharaParam> unit);
    void PlayGashaFinish();
    void UpdateGashaTime();
    bool IsEnableGashaChange() const { return IsStable(); }

    /// 400, 401, 402 and 405.
    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void Close() override;
    void OnItemView() override;
    void OnItemNotView() override;

    int gashaIndex() const { return _gashaIndex; }
    int ticketGashaIndex() const { return _ticketGashaIndex; }
    const GashaDataList& gashaDatas() const { return _gashaDatas; }
    const GashaDataList& ticketGashaDatas() const { return _ticketGashaDatas; }
    const std::vector<Ref<GashaChangeItem>>& ticketChangeItems() const { return _ticketChangeItems; }

private:
    COMPONENT(GashaManager, UIBase);
    void OnFrame() override;
    void ResetTicketPager();
    /// One switcher entry per ticket gacha, the one on show selected.
    void ResetTicketChangeItems();
    void ToProduct();

    Ref<GashaCatalog> _gashaCatalog;
    Ref<GashaTopManager> _gashaTopManager;
    Ref<PagerManager> _ticketPagerManager;
    Ref<SceneObject> _ticketSelectObject;
    Ref<TemplateCreate> _ticketChangeItemCreate;
    std::vector<Ref<GashaChangeItem>> _ticketChangeItems;

    std::vector<GachaItem> _gachaItems;
    bool _isTransitReview = false;
    int _getUtcTime = 0;
    GashaDataList _gashaDatas;
    GashaDataList _ticketGashaDatas;
    GashaDataList _reloadGashaDatas;
    GashaDataList _openCheckGashaDataList;
    std::string _gashaToken;
    int _gashaIndex = 0;
    int _ticketGashaIndex = 0;
    /// Where the ticket group stands in the shown list; -1 without one.
    int _ticketGroupIndex = -1;
    Callback<void(bool)> _footerChangeActive;
};

} // namespace drevan
