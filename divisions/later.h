#pragma once
// What the division types read and write of the division work not built yet, by name: the
// template design's cells and class buttons (their removal, a cell's number and the classes it
// accepts). Each name is declared once here and checked at start-up once its type is built.
#include "platform/late.h"

namespace divisions::later {

using stalvorn::LateField;
using stalvorn::LateType;

inline const LateType ob_Osn_Iach_Div{"divisions", "ob_Osn_Iach_Div"};
inline const LateField<int> Iach_Aktiv_D{ob_Osn_Iach_Div, "Aktiv_D"};
inline const LateField<int> Iach_Nomer{ob_Osn_Iach_Div, "Nomer"};
// Dostup_1 to Dostup_11: the cell accepts that Unit_Class.
inline const LateField<int> Dostup[11] = {
    {ob_Osn_Iach_Div, "Dostup_1"},  {ob_Osn_Iach_Div, "Dostup_2"}, {ob_Osn_Iach_Div, "Dostup_3"},
    {ob_Osn_Iach_Div, "Dostup_4"},  {ob_Osn_Iach_Div, "Dostup_5"}, {ob_Osn_Iach_Div, "Dostup_6"},
    {ob_Osn_Iach_Div, "Dostup_7"},  {ob_Osn_Iach_Div, "Dostup_8"}, {ob_Osn_Iach_Div, "Dostup_9"},
    {ob_Osn_Iach_Div, "Dostup_10"}, {ob_Osn_Iach_Div, "Dostup_11"}};
inline const LateType ob_Osn_Klassi{"divisions", "ob_Osn_Klassi"};
inline const LateField<int> Klassi_Aktiv_D{ob_Osn_Klassi, "Aktiv_D"};

}  // namespace divisions::later
