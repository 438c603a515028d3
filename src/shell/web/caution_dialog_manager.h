#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Opens the server's legal notice in a large web-view dialog.
class CautionDialogManager : public Component {
public:
    static constexpr std::string_view TAG_CAUTION_1 = "HO_GSA_04";
    static constexpr std::string_view TAG_CLOSE = "HO_BTN_04";

    void Open() { OpenDialog(); }
    static void OpenDialog();

private:
    COMPONENT(CautionDialogManager, Component);
};

} // namespace drevan
