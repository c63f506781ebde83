// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/declarations.h"

#include "core/translate.h"

namespace {

using S = DesignState;

const ScreenDeclaration kTransformer {
    ScreenId::Form5,
    QT_TRANSLATE_NOOP("Screens", "расчёт трансформатора"),
    9060,
    8655,
    Placement::TopLeft,
    {
        label("Label1", QT_TRANSLATE_NOOP("Screens", "Pвых. с учётом К.П.Д."), 120, 240, 2775, 255),
        field("Text1", &S::Pout, 3120, 120, 855, 360, Rounding::None, HandOff::Always),
        label(
            "Label2", QT_TRANSLATE_NOOP("Screens", "К.П.Д. трансформатора"), 4200, 240, 3255, 375),
        field("Text2", &S::EtaT, 7680, 120, 735, 405, Rounding::None, HandOff::Always),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "Ra (Ohm)"), 120, 840, 1335, 255),
        field("Text3", &S::Ra, 1680, 720, 1215, 375, Rounding::None, HandOff::Always),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "Ri (Ohm)"), 3120, 840, 1215, 255),
        field("Text4", &S::Ri, 4560, 720, 1215, 405, Rounding::Tenths, HandOff::Always),
        label("Label18", QT_TRANSLATE_NOOP("Screens", "Um (V)"), 6000, 840, 975, 255),
        field("Text8", &S::Um, 7200, 720, 1095, 375, Rounding::Tenths, HandOff::Always),
        label("Label5", QT_TRANSLATE_NOOP("Screens", "Rn (Ohm)"), 120, 1440, 1215, 255),
        field("Text5", Extra::Rn, 1680, 1320, 855, 405),
        label("Label6", QT_TRANSLATE_NOOP("Screens", "Fn (Hz)"), 2880, 1440, 1095, 255),
        field("Text6", &S::Fn, 4200, 1320, 735, 375),
        label("Label24", QT_TRANSLATE_NOOP("Screens", "Ia0 (mA)"), 6000, 1440, 1095, 255),
        field("Text12", &S::Ia0, 7320, 1320, 855, 405, Rounding::None, HandOff::PentodeOnly),
        label("Label13", QT_TRANSLATE_NOOP("Screens", "снижение усиления на Fn (dB)"), 120, 1920,
            3975, 255),
        field("Text7", &S::GainDropDb, 4320, 1815, 735, 390),
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), 3360, 2520, 2055, 495, 13.5),
        label("Label7", QT_TRANSLATE_NOOP("Screens", "Коэффициент трансформации"), 120, 3240, 4215,
            375),
        result("Label8", &S::TurnsRatio, Rounding::Thousandths, 4560, 3240, 1455, 375),
        label("Label9", QT_TRANSLATE_NOOP("Screens", "r1 (Ohm)"), 120, 3960, 1095, 255),
        result("Label10", &S::WindingR1, Rounding::Tenths, 1440, 3960, 1215, 255),
        label("Label11", QT_TRANSLATE_NOOP("Screens", "r2 (Ohm)"), 3000, 3960, 1215, 255),
        result("Label12", &S::WindingR2, Rounding::Thousandths, 4440, 3960, 975, 255),
        label("Label14", QT_TRANSLATE_NOOP("Screens", "Rэг (Ohm)"), 5640, 3960, 1335, 255),
        result("Label15", &S::Reg, Rounding::Tenths, 7200, 3960, 1455, 255),
        label("Label16", QT_TRANSLATE_NOOP("Screens", "L (H)"), 120, 4560, 855, 375),
        result("Label17", &S::L, Rounding::Tenths, 1440, 4560, 975, 375),
        label("Label19", QT_TRANSLATE_NOOP("Screens", "Vc (cm3)"), 2640, 4560, 1215, 255),
        result("Label20", &S::Vc, Rounding::Tenths, 4080, 4560, 1095, 255),
        label("Label21", QT_TRANSLATE_NOOP("Screens", "Bm (Gs)"), 5400, 4560, 1095, 255),
        field("Text9", &S::Bm, 6720, 4440, 1095, 375, Rounding::Tenths, HandOff::None, "Command3"),
        button(
            "Command3", QT_TRANSLATE_NOOP("Screens", "Пересчитать"), 3120, 5280, 2295, 375, 13.5),
        button("Command2",
            QT_TRANSLATE_NOOP("Screens", "Определить параметры имеющегося сердечника"), 960, 6120,
            6735, 375),
        label("Label22", QT_TRANSLATE_NOOP("Screens", "коэффициент заполнения сердечника сталью "),
            240, 6720, 6135, 375),
        field("Text10", &S::KSteel, 6720, 6720, 1095, 375, Rounding::None, HandOff::None, ""),
        label("Label23", QT_TRANSLATE_NOOP("Screens", "коэффициент заполнения окна медью"), 1200,
            7320, 5175, 375),
        field("Text11", &S::KCopper, 6720, 7320, 1095, 375, Rounding::None, HandOff::None, ""),
        button("Command4", QT_TRANSLATE_NOOP("Screens", "Дальше"), 3480, 8040, 1935, 375, 13.5),
    },
    {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Command1", "Text7", "Text8", "Command2",
        "Text9", "Command3", "Text10", "Text11", "Command4", "Text12"},
    "Command1",
};

const ScreenDeclaration kCoreChooser {
    ScreenId::Form6,
    QT_TRANSLATE_NOOP("Screens", "выбор типа сердечника трансформатора"),
    6810,
    1410,
    Placement::Default,
    {
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Броневой"), 360, 360, 2295, 495, 13.5),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Стержневой"), 3720, 360, 2055, 495, 13.5),
    },
    {"Command1", "Command2"},
};

// The two core screens differ only in places, picture and the leave caption.
struct CoreLayout {
    ScreenId id;
    const char* title;
    int width, height;
    PictureId picture;
    const char* leaveCaption;
    int g[25][4]; // geometry in the order of the control list below
};

ScreenDeclaration coreDeclaration(const CoreLayout& c)
{
    const auto& g = c.g;
    return ScreenDeclaration {
        c.id,
        c.title,
        c.width,
        c.height,
        Placement::Default,
        {
            image(c.picture, g[0][0], g[0][1], g[0][2], g[0][3]),
            label("Label1", QT_TRANSLATE_NOOP("Screens", "y1 (mm)"), g[1][0], g[1][1], g[1][2],
                g[1][3]),
            field("Text1", &S::Y1, g[2][0], g[2][1], g[2][2], g[2][3]),
            label("Label2", QT_TRANSLATE_NOOP("Screens", "y2 (mm)"), g[3][0], g[3][1], g[3][2],
                g[3][3]),
            field("Text2", &S::Y2, g[4][0], g[4][1], g[4][2], g[4][3]),
            label("Label3", QT_TRANSLATE_NOOP("Screens", "y3 (mm)"), g[5][0], g[5][1], g[5][2],
                g[5][3]),
            field("Text3", &S::Y3, g[6][0], g[6][1], g[6][2], g[6][3]),
            label("Label4", QT_TRANSLATE_NOOP("Screens", "h (mm)"), g[7][0], g[7][1], g[7][2],
                g[7][3]),
            field("Text4", &S::H, g[8][0], g[8][1], g[8][2], g[8][3]),
            label("Label5", QT_TRANSLATE_NOOP("Screens", "b (mm)"), g[9][0], g[9][1], g[9][2],
                g[9][3]),
            field("Text5", &S::B, g[10][0], g[10][1], g[10][2], g[10][3]),
            label("Label14", QT_TRANSLATE_NOOP("Screens", "толщина каркаса (мм)"), g[11][0],
                g[11][1], g[11][2], g[11][3]),
            field("Text6", &S::BobbinThickness, g[12][0], g[12][1], g[12][2], g[12][3]),
            button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), g[13][0], g[13][1],
                g[13][2], g[13][3], 13.5),
            label("Label12", QT_TRANSLATE_NOOP("Screens", "Vc (cm3)"), g[14][0], g[14][1], g[14][2],
                g[14][3]),
            result("Label13", Extra::CoreVolume, Rounding::Tenths, g[15][0], g[15][1], g[15][2],
                g[15][3]),
            label("Label10", QT_TRANSLATE_NOOP("Screens", "So (cm2)"), g[16][0], g[16][1], g[16][2],
                g[16][3]),
            result("Label11", &S::So, Rounding::None, g[17][0], g[17][1], g[17][2], g[17][3]),
            label("Label6", QT_TRANSLATE_NOOP("Screens", "Sc (cm2)"), g[18][0], g[18][1], g[18][2],
                g[18][3]),
            result("Label7", &S::Sc, Rounding::None, g[19][0], g[19][1], g[19][2], g[19][3]),
            label("Label8", QT_TRANSLATE_NOOP("Screens", "lc (cm)"), g[20][0], g[20][1], g[20][2],
                g[20][3]),
            result("Label9", &S::Lc, Rounding::Tenths, g[21][0], g[21][1], g[21][2], g[21][3]),
            label("Label15", QT_TRANSLATE_NOOP("Screens", "lo (cm)"), g[22][0], g[22][1], g[22][2],
                g[22][3]),
            result("Label16", &S::Lo, Rounding::Tenths, g[23][0], g[23][1], g[23][2], g[23][3]),
            button("Command2", c.leaveCaption, g[24][0], g[24][1], g[24][2], g[24][3], 13.5),
        },
        {"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Command2", "Text6"},
        "Command1",
    };
}

constexpr CoreLayout kShellCore {
    ScreenId::Form7,
    QT_TRANSLATE_NOOP("Screens", "броневой"),
    9600,
    7605,
    PictureId::ShellCore,
    QT_TRANSLATE_NOOP("Screens", "Далее"),
    {{240, 240, 6390, 4860}, {6840, 240, 1095, 255}, {8160, 120, 1215, 420}, {6840, 840, 1095, 255},
        {8160, 720, 1215, 405}, {6840, 1440, 1095, 255}, {8160, 1320, 1215, 405},
        {6840, 2040, 1095, 255}, {8160, 1920, 1215, 375}, {6840, 2640, 1095, 255},
        {8160, 2520, 1215, 375}, {6840, 3360, 1215, 855}, {8280, 3600, 975, 375},
        {6960, 4440, 2175, 375}, {360, 5400, 1095, 255}, {1680, 5400, 1215, 255},
        {3120, 5400, 1095, 255}, {4440, 5400, 1095, 255}, {6240, 5400, 1095, 255},
        {7560, 5400, 1095, 255}, {2280, 6000, 1095, 255}, {3720, 6000, 1095, 255},
        {5520, 6000, 975, 255}, {6840, 6000, 975, 255}, {3960, 6720, 1935, 375}},
};

constexpr CoreLayout kCoreTypeCore {
    ScreenId::Form8,
    QT_TRANSLATE_NOOP("Screens", "стержневой"),
    8355,
    8205,
    PictureId::CoreTypeCore,
    QT_TRANSLATE_NOOP("Screens", "Дальше"),
    {{240, 240, 4875, 5220}, {5400, 360, 1215, 255}, {6840, 240, 1215, 375}, {5400, 960, 1215, 255},
        {6840, 840, 1215, 375}, {5400, 1560, 1215, 255}, {6840, 1440, 1215, 375},
        {5400, 2160, 1095, 255}, {6840, 2040, 1215, 405}, {5400, 2760, 1215, 255},
        {6840, 2640, 1215, 375}, {5400, 3360, 1335, 975}, {6960, 3600, 975, 375},
        {5520, 4920, 2175, 375}, {240, 5760, 1095, 255}, {1560, 5760, 1095, 255},
        {3000, 5760, 1095, 255}, {4320, 5760, 1095, 255}, {5760, 5760, 1095, 255},
        {7080, 5760, 1095, 255}, {1200, 6360, 1095, 255}, {2520, 6360, 1095, 255},
        {4320, 6360, 1095, 255}, {5760, 6360, 1215, 255}, {2280, 7320, 2415, 375}},
};

const ScreenDeclaration kWindings {
    ScreenId::Form9,
    QT_TRANSLATE_NOOP("Screens", "параметры обмоток трансформатора"),
    8820,
    4380,
    Placement::Centred,
    {
        label("Label1", QT_TRANSLATE_NOOP("Screens", "Sc (cm2)"), 120, 240, 1215, 255),
        result("Label2", &S::ScEff, Rounding::Tenths, 1560, 240, 975, 255),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "w1 (вит)"), 2880, 240, 1215, 255),
        field("Text1", &S::W1, 4320, 120, 1215, 405, Rounding::Tenths),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "w2 (вит)"), 5760, 240, 1215, 255),
        result("Label5", &S::W2, Rounding::Tenths, 7440, 240, 1095, 255),
        label("Label6", QT_TRANSLATE_NOOP("Screens", "d1 (mm)"), 240, 840, 1095, 255),
        result("Label7", &S::D1, Rounding::Thousandths, 1560, 840, 975, 255),
        label("Label8", QT_TRANSLATE_NOOP("Screens", "d2 (mm)"), 2760, 840, 1215, 255),
        result("Label9", &S::D2, Rounding::Thousandths, 4320, 840, 1095, 255),
        label("Label10", QT_TRANSLATE_NOOP("Screens", "зазор (мм)"), 5640, 840, 1455, 255),
        result("Label11", &S::Gap, Rounding::Thousandths, 7440, 840, 1095, 255),
        label("Label12", QT_TRANSLATE_NOOP("Screens", "Bm (Гс)"), 240, 1440, 1095, 255),
        result("Label13", &S::BmCheck, Rounding::Tenths, 1560, 1440, 975, 255),
        button(
            "Command1", QT_TRANSLATE_NOOP("Screens", "Пересчитать"), 2880, 2520, 2535, 375, 13.5),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Выход"), 3480, 3360, 1455, 375, 13.5),
    },
    {"Text1", "Command1", "Command2"},
    "Command1",
};

const ScreenDeclaration kShellCoreScreen = coreDeclaration(kShellCore);
const ScreenDeclaration kCoreTypeCoreScreen = coreDeclaration(kCoreTypeCore);

} // namespace

const ScreenDeclaration* transformerDeclaration(ScreenId id)
{
    switch (id) {
    case ScreenId::Form5:
        return &kTransformer;
    case ScreenId::Form6:
        return &kCoreChooser;
    case ScreenId::Form7:
        return &kShellCoreScreen;
    case ScreenId::Form8:
        return &kCoreTypeCoreScreen;
    case ScreenId::Form9:
        return &kWindings;
    default:
        return nullptr;
    }
}
