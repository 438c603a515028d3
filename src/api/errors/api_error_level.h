#pragma once

namespace drevan {

/// What follows when an error dialog is closed. Before a login every level leads back to the title.
enum class ApiErrorLevel {
    NOTHING,
    /// The player stays where they are.
    INFO,
    /// The home scene is loaded afresh.
    ERROR,
    /// Back to the title.
    FATAL,
    CHOICE,
    PVPRELOAD,
    FRIENDRELOAD,
    INVASIONRELOAD,
    /// No dialog: the caller deals with the code.
    IGNORE = 99,
};

} // namespace drevan
