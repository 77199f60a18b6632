#pragma once

#include "MainGlobals.h"

#include <array>

// The heights the module layout works from: the toolbar's and the five
// module panels' (Basic, RGB, HSV, Stacks, Bottom).
struct TModuleHeights
{
    int ToolBar = 0;
    int Basic = 0;
    int RGB = 0;
    int HSV = 0;
    int Stack = 0;
    int Bottom = 0;
};

// Where the module panels go for a choice of modules: which of the five show,
// the tops of the three panels placed by their top (the basic panel sits
// under the toolbar, the bottom panel at the bottom), and the client height.
struct TModuleLayout
{
    // Basic, RGB, HSV, Stacks, Bottom.
    std::array<bool, 5> Visible{};
    int RGBTop = 0;
    int HSVTop = 0;
    int StackTop = 0;
    int ClientHeight = 0;
    // Top of the bottom panel: it ends at the client area's bottom.
    int BottomTop = 0;
};

// "All" shows every panel in its design place; otherwise the chosen panels
// follow each other under the toolbar without gaps. With "All" ticked the
// other flags add nothing (a hand-edited settings file may tick them too:
// counting their panels again would leave a gap under the window).
TModuleLayout ComputeModuleLayout(const std::array<bool, ModuleCount> &flags, const TModuleHeights &h);
