/*
 * Stacks the chosen panels downwards from the toolbar and derives the client height from them; the
 * bottom panel is then placed back from that height.
 */
#include "ModuleLayout.h"

TModuleLayout ComputeModuleLayout(const std::array<bool, ModuleCount> &flags, const TModuleHeights &h)
{
    TModuleLayout l;
    if (flags[mdAll]) {
        l.Visible.fill(true);
        l.RGBTop = h.ToolBar + h.Basic;
        l.HSVTop = l.RGBTop + h.RGB;
        l.StackTop = l.HSVTop + h.HSV;
        l.ClientHeight = h.ToolBar + h.Basic + h.RGB + h.HSV + h.Stack + h.Bottom + 2;
    } else {
        int height = h.ToolBar;
        const auto place = [&](TModule module, int panelHeight, int *top) {
            if (!flags[module])
                return;
            // Visible is indexed by distance from mdBasic, so the enum must keep the order Basic,
            // RGB, HSV, Stacks.
            l.Visible[std::size_t(module - mdBasic)] = true;
            if (top)
                *top = height;
            height += panelHeight;
        };
        // Hidden panels keep this top. With toolbar 30, basic 100 and HSV 50 shown, HSVTop is 130
        // and the height 180.
        l.RGBTop = l.HSVTop = l.StackTop = h.ToolBar;
        place(mdBasic, h.Basic, nullptr);
        place(mdRGB, h.RGB, &l.RGBTop);
        place(mdHSV, h.HSV, &l.HSVTop);
        place(mdStacks, h.Stack, &l.StackTop);
        if (flags[mdBottom]) {
            l.Visible[4] = true;
            height += h.Bottom + 2;
        }
        l.ClientHeight = height;
    }
    l.BottomTop = l.ClientHeight - h.Bottom;
    return l;
}
