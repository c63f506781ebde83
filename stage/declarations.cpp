// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/declarations.h"

#include "core/translate.h"

namespace {

using S = DesignState;

// The two load-line screens share captions and roles; only the places differ.
const ScreenDeclaration kPentodeLoadLine {
    ScreenId::Form2,
    QT_TRANSLATE_NOOP("Screens", "ввод параметров"),
    11355,
    8475,
    Placement::TopLeft,
    {
        image(PictureId::PentodeLoadLine, 120, 0, 8100, 6480),
        label("Label1", QT_TRANSLATE_NOOP("Screens", "Iamax (mA)"), 8400, 240, 1575, 255),
        field("Text1", &S::IaMax, 10320, 120, 855, 390),
        label("Label2", QT_TRANSLATE_NOOP("Screens", "I1 (mA)"), 8400, 840, 1575, 255),
        field("Text2", &S::I1, 10320, 720, 855, 405),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "Ia0 (mA)"), 8400, 1440, 1575, 255),
        field("Text3", &S::Ia0, 10320, 1320, 855, 405),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "I2 (mA)"), 8400, 2040, 1575, 255),
        field("Text4", &S::I2, 10320, 1920, 855, 405),
        label("Label5", QT_TRANSLATE_NOOP("Screens", "Iamin (mA)"), 8400, 2640, 1575, 255),
        field("Text5", &S::IaMin, 10320, 2520, 855, 405),
        label("Label6", QT_TRANSLATE_NOOP("Screens", "Uamin (V)"), 8400, 3360, 1575, 255),
        field("Text6", &S::UaMin, 10320, 3240, 855, 375),
        label("Label7", QT_TRANSLATE_NOOP("Screens", "Ua0 (V)"), 8400, 3960, 1575, 255),
        field("Text7", &S::Ua0, 10320, 3840, 855, 405),
        label("Label8", QT_TRANSLATE_NOOP("Screens", "Uamax (V)"), 8400, 4560, 1575, 255),
        field("Text8", &S::UaMax, 10320, 4440, 855, 405),
        label("Label9", QT_TRANSLATE_NOOP("Screens", "Pamax (W)"), 8400, 5280, 1575, 255),
        field("Text9", &S::PaMax, 10320, 5160, 855, 405),
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), 8640, 6000, 2055, 375),
        label("Label10", QT_TRANSLATE_NOOP("Screens", "Ra (Ohm)"), 240, 6720, 1215, 255),
        result("Label11", &S::Ra, Rounding::Tenths, 1680, 6720, 855, 255),
        label("Label12", QT_TRANSLATE_NOOP("Screens", "Кг %"), 3000, 6720, 855, 255),
        result("Label13", &S::Kg, Rounding::Tenths, 4080, 6720, 975, 255),
        label("Label14", QT_TRANSLATE_NOOP("Screens", "Pout (W)"), 5400, 6720, 1215, 255),
        result("Label15", &S::Pout, Rounding::Tenths, 6960, 6720, 855, 255),
        label("Label16", QT_TRANSLATE_NOOP("Screens", "Pпотр (W)"), 8160, 6720, 1335, 255),
        result("Label17", &S::Psupply, Rounding::Tenths, 9840, 6720, 975, 255),
        label("Label18", QT_TRANSLATE_NOOP("Screens", "К2г %"), 1920, 7320, 855, 255),
        result("Label19", &S::K2, Rounding::Tenths, 3000, 7320, 855, 255),
        label("Label20", QT_TRANSLATE_NOOP("Screens", "К3г %"), 4440, 7320, 855, 255),
        result("Label21", &S::K3, Rounding::Tenths, 5520, 7320, 855, 255),
        label("Label22", QT_TRANSLATE_NOOP("Screens", "К4г %"), 6960, 7320, 855, 255),
        result("Label23", &S::K4, Rounding::Tenths, 8160, 7320, 855, 255),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Дальше"), 4680, 7920, 1695, 375),
    },
    {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Command1", "Text9",
        "Command2"},
    "Command1",
};

const ScreenDeclaration kTriodeLoadLine {
    ScreenId::Form10,
    QT_TRANSLATE_NOOP("Screens", "ввод параметров"),
    11280,
    8775,
    Placement::TopLeft,
    {
        image(PictureId::TriodeLoadLine, 240, 360, 8100, 6480),
        label("Label1", QT_TRANSLATE_NOOP("Screens", "Iamax (mA)"), 8400, 360, 1575, 255),
        field("Text1", &S::IaMax, 10320, 240, 855, 390),
        label("Label2", QT_TRANSLATE_NOOP("Screens", "I1 (mA)"), 8520, 960, 1575, 255),
        field("Text2", &S::I1, 10320, 840, 855, 405),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "Ia0 (mA)"), 8520, 1560, 1575, 255),
        field("Text3", &S::Ia0, 10320, 1440, 855, 405),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "I2 (mA)"), 8520, 2160, 1575, 255),
        field("Text4", &S::I2, 10320, 2040, 855, 405),
        label("Label5", QT_TRANSLATE_NOOP("Screens", "Iamin (mA)"), 8520, 2760, 1575, 255),
        field("Text5", &S::IaMin, 10320, 2640, 855, 405),
        label("Label6", QT_TRANSLATE_NOOP("Screens", "Uamin (V)"), 8520, 3360, 1575, 255),
        field("Text6", &S::UaMin, 10320, 3240, 855, 375),
        label("Label7", QT_TRANSLATE_NOOP("Screens", "Ua0 (V)"), 8640, 3960, 1455, 255),
        field("Text7", &S::Ua0, 10320, 3840, 855, 405),
        label("Label8", QT_TRANSLATE_NOOP("Screens", "Uamax (V)"), 8520, 4560, 1575, 255),
        field("Text8", &S::UaMax, 10320, 4440, 855, 405),
        label("Label9", QT_TRANSLATE_NOOP("Screens", "Pamax (W)"), 8520, 5160, 1575, 255),
        field("Text9", &S::PaMax, 10320, 5040, 855, 405),
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), 8760, 5880, 2055, 375),
        label("Label10", QT_TRANSLATE_NOOP("Screens", "Ra (Ohm)"), 240, 7080, 1215, 255),
        result("Label11", &S::Ra, Rounding::Tenths, 1680, 7080, 855, 255),
        label("Label12", QT_TRANSLATE_NOOP("Screens", "Кг %"), 2880, 7080, 855, 255),
        result("Label13", &S::Kg, Rounding::Tenths, 3960, 7080, 975, 255),
        label("Label14", QT_TRANSLATE_NOOP("Screens", "Pout (W)"), 5280, 7080, 1215, 255),
        result("Label15", &S::Pout, Rounding::Tenths, 6720, 7080, 855, 255),
        label("Label16", QT_TRANSLATE_NOOP("Screens", "Pпотр (W)"), 7800, 7080, 1335, 255),
        result("Label17", &S::Psupply, Rounding::Tenths, 9360, 7080, 975, 255),
        label("Label18", QT_TRANSLATE_NOOP("Screens", "К2г %"), 1920, 7680, 855, 255),
        result("Label19", &S::K2, Rounding::Tenths, 3000, 7680, 855, 255),
        label("Label20", QT_TRANSLATE_NOOP("Screens", "К3г %"), 4440, 7680, 855, 255),
        result("Label21", &S::K3, Rounding::Tenths, 5520, 7680, 855, 255),
        label("Label22", QT_TRANSLATE_NOOP("Screens", "К4г %"), 6960, 7680, 855, 255),
        result("Label23", &S::K4, Rounding::Tenths, 8160, 7680, 855, 255),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Дальше"), 4440, 8280, 1695, 375),
    },
    {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Command1",
        "Command2"},
    "Command1",
};

const ScreenDeclaration kScreenGrid {
    ScreenId::Form3,
    QT_TRANSLATE_NOOP("Screens", "парметры экранной сетки"),
    11745,
    8550,
    Placement::TopLeft,
    {
        image(PictureId::ScreenCurrent, 240, 240, 8100, 6480),
        label("Label1", QT_TRANSLATE_NOOP("Screens", "Iэmax (mA)"), 9000, 240, 1455, 255),
        field("Text1", &S::IeMax, 10680, 120, 855, 405),
        label("Label2", QT_TRANSLATE_NOOP("Screens", "Iэ0 (mA)"), 9000, 840, 1455, 255),
        field("Text2", &S::Ie0, 10680, 720, 855, 375),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "Iэmin (mA)"), 9000, 1440, 1455, 255),
        field("Text3", &S::IeMin, 10680, 1320, 855, 375),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "Pэmax (W)"), 9000, 2040, 1455, 255),
        field("Text4", &S::PeMax, 10680, 1920, 855, 375),
        label("Label9", QT_TRANSLATE_NOOP("Screens", "Uэ (V)"), 9000, 2640, 1335, 255),
        field("Text5", &S::Ue, 10680, 2520, 855, 405),
        label("Label12", QT_TRANSLATE_NOOP("Screens", "|Uc0| (V)"), 9000, 3240, 1455, 255),
        field("Text6", &S::Uc0, 10680, 3120, 855, 405),
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), 9240, 3840, 2055, 375),
        label("Label5", QT_TRANSLATE_NOOP("Screens", "Iэср (мА)"), 9000, 4560, 1335, 255),
        result("Label6", &S::IeAvg, Rounding::Tenths, 10560, 4560, 855, 255),
        label("Label7", QT_TRANSLATE_NOOP("Screens", "Рэ (W)"), 9000, 5160, 1335, 255),
        result("Label8", &S::Pe, Rounding::Tenths, 10560, 5160, 975, 255),
        label("Label10", QT_TRANSLATE_NOOP("Screens", "КПД (А+Э) "), 8880, 5760, 1455, 255),
        result("Label11", &S::StageEfficiency, Rounding::Thousandths, 10560, 5760, 1095, 255),
        label("Label13", QT_TRANSLATE_NOOP("Screens", "Rk (Ohm)"), 9000, 6360, 1215, 255),
        result("Label14", &S::Rk, Rounding::Tenths, 10560, 6360, 975, 255),
        label("Label15", QT_TRANSLATE_NOOP("Screens", "PRk (W)"), 9000, 6960, 1215, 255),
        result("Label16", &S::PRk, Rounding::Tenths, 10560, 6960, 1095, 255),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Назад"), 2280, 7560, 1815, 375),
        button("Command3", QT_TRANSLATE_NOOP("Screens", "Дальше"), 6720, 7560, 1695, 375),
    },
    {"Text1", "Text2", "Text3", "Text4", "Command1", "Text5", "Command2", "Text6", "Command3"},
    "Command1",
};

const ScreenDeclaration kPentodeRi {
    ScreenId::Form4,
    QT_TRANSLATE_NOOP("Screens", "Ri"),
    10965,
    6900,
    Placement::TopLeft,
    {
        image(PictureId::PentodeRi, 240, 240, 8100, 6480),
        label("Label1", QT_TRANSLATE_NOOP("Screens", "I1 (mA)"), 8520, 360, 975, 255),
        field("Text1", &S::RiI1, 9720, 240, 1095, 375),
        label("Label2", QT_TRANSLATE_NOOP("Screens", "I2 (mA)"), 8520, 960, 975, 255),
        field("Text2", &S::RiI2, 9720, 840, 1095, 375),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "U1 (V)"), 8520, 1680, 975, 255),
        field("Text3", &S::RiU1, 9720, 1560, 1095, 405),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "U2 (V)"), 8520, 2280, 975, 255),
        field("Text4", &S::RiU2, 9720, 2160, 1095, 375),
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), 8760, 3120, 1695, 375),
        label("Label5", QT_TRANSLATE_NOOP("Screens", "Ri (Ohm)"), 8520, 3960, 1095, 255),
        result("Label6", &S::Ri, Rounding::Tenths, 9840, 3960, 975, 255),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Дальше"), 8760, 4800, 1695, 375),
    },
    {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2"},
    "Command1",
};

const ScreenDeclaration kTriodeRi {
    ScreenId::Form11,
    QT_TRANSLATE_NOOP("Screens", "Ri"),
    10950,
    8580,
    Placement::Default,
    {
        image(PictureId::TriodeRi, 240, 360, 8100, 6480),
        label("Label1", QT_TRANSLATE_NOOP("Screens", "I1 (mA)"), 8520, 480, 975, 255),
        field("Text1", &S::RiI1, 9720, 360, 1095, 375),
        label("Label2", QT_TRANSLATE_NOOP("Screens", "I2 (mA)"), 8520, 1080, 975, 255),
        field("Text2", &S::RiI2, 9720, 960, 1095, 375),
        label("Label3", QT_TRANSLATE_NOOP("Screens", "U1 (V)"), 8520, 1800, 975, 255),
        field("Text3", &S::RiU1, 9720, 1680, 1095, 405),
        label("Label4", QT_TRANSLATE_NOOP("Screens", "U2 (V)"), 8520, 2400, 975, 255),
        field("Text4", &S::RiU2, 9720, 2280, 1095, 375),
        label("Label12", QT_TRANSLATE_NOOP("Screens", "|Uc0| (V)"), 8400, 3120, 1215, 255),
        field("Text6", &S::Uc0, 9840, 3000, 855, 405),
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Рассчитать"), 8880, 3840, 1695, 375),
        label("Label5", QT_TRANSLATE_NOOP("Screens", "Ri (Ohm)"), 8520, 4560, 1095, 255),
        result("Label6", &S::Ri, Rounding::Tenths, 9840, 4560, 975, 255),
        label("Label13", QT_TRANSLATE_NOOP("Screens", "Rk (Ohm)"), 8520, 5160, 1215, 255),
        result("Label14", &S::Rk, Rounding::Tenths, 9960, 5160, 975, 255),
        label("Label15", QT_TRANSLATE_NOOP("Screens", "PRk (W)"), 8520, 5760, 1215, 255),
        result("Label16", &S::PRk, Rounding::Tenths, 9960, 5760, 1095, 255),
        label("Label10", QT_TRANSLATE_NOOP("Screens", "КПД "), 8520, 6360, 1095, 255),
        result("Label11", &S::StageEfficiency, Rounding::Thousandths, 9840, 6360, 975, 255),
        button("Command3", QT_TRANSLATE_NOOP("Screens", "Назад"), 2640, 7320, 1815, 375),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "Дальше"), 7560, 7320, 1695, 375),
    },
    {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Text6", "Command3"},
    "Command1",
};

} // namespace

const ScreenDeclaration* stageDeclaration(ScreenId id)
{
    switch (id) {
    case ScreenId::Form2:
        return &kPentodeLoadLine;
    case ScreenId::Form3:
        return &kScreenGrid;
    case ScreenId::Form4:
        return &kPentodeRi;
    case ScreenId::Form10:
        return &kTriodeLoadLine;
    case ScreenId::Form11:
        return &kTriodeRi;
    default:
        return nullptr;
    }
}
