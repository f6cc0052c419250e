/*
 * Holds two sets of menus as plain data, each built at the first call and then shared by reference
 * for the rest of the run. The command constants at the head of the items tie a table to the
 * handlers that compare against them, so an item and its handler must use the same constant.
 */
#include "shell/menutable.h"

#include "shell/commandnumbers.h"

const std::vector<MenuDefinition> &launcherMenus()
{
    using namespace cmd;
    // An entry may leave out its last number, as Trace does. The second number is not always the
    // first plus one: Ownership pairs 7663 with 7692, so neither can be worked out from the other.
    // The run of numbers skips one at each separator, as from 7655 to 7657.
    static const std::vector<MenuDefinition> menus = {
        {"mnuFile",
         7650,
         7651,
         30,
         {{file::Introduction, 7652, 7653, 71},
          {file::PrintSetup, 7654, 7655, 25},
          menuSeparator(Separator2),
          {file::Trace, 7657, 7658},
          {file::Exit, 7659, 7660, 26}}},
        {"mnuAction",
         7661,
         7662,
         31,
         {{action::Ownership, 7663, 7692, 64},
          {action::ReturnOnInvestment, 7664, 7665, 2},
          {action::FeatureBenefit, 7666, 7693, 53},
          {action::Explore, 7667, 7668, 4}}},
        {"mnuOptions",
         7669,
         7670,
         32,
         {{options::Preferences, 7671, 7672, 18},
          {options::International, 7673, 7674, 48},
          {options::SaveLayout, 7675, 7676, 19}}},
        {"mnuWindow",
         7677,
         7678,
         11,
         {{window::Cascade, 7679, 7680, 13},
          {window::Tile, 7681, 7682, 14},
          {window::ArrangeIcons, 7683, 7684, 15}}},
        {"mnuHelp",
         7685,
         7686,
         12,
         {{help::Contents, 7687, 7688, 16}, menuSeparator(Separator1), {help::About, 7690, 7691, 17}}},
    };
    return menus;
}

const std::vector<MenuDefinition> &frameMenus()
{
    using namespace cmd;
    // DisplayUnits is the one item with items of its own, numbered 1 to 3; the zeros before them
    // only fill the places that come before the nested list.
    static const std::vector<MenuDefinition> menus = {
        {"mnuMDIFile", 21150, 21151, 0, {{file::Trace, 21152, 21153}, {file::Exit, 21154, 21155}}},
        {"mnuMDIAction", 21156, 21157, 0, {{13, 21158, 21159}}},
        {"mnuMDIOptions",
         21160,
         21161,
         0,
         {{options::Preferences, 21162, 21163},
          {options::SaveLayout, 21164, 21165},
          {options::DisplayUnits, 21166, 0, 0, {{1, 21167, 21168}, {2, 21169, 21170}, {3, 21171, 21172}}}}},
        {"mnuMDIWindow",
         21173,
         21174,
         0,
         {{window::Cascade, 21175, 21176},
          {window::Tile, 21177, 21178},
          {window::ArrangeIcons, 21179, 21180}}},
        {"mnuMDIHelp",
         21181,
         21182,
         0,
         {{help::Contents, 21183, 21184}, menuSeparator(Separator1), {help::About, 21186, 21187}}},
    };
    return menus;
}
