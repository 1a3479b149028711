#pragma once
// What the template hire reaches of work not built yet, by name: the division it creates and
// the open city window it hires in. Each name is declared once here and checked at start-up
// once its type is built.
#include "platform/late.h"

namespace divisions::later {

using stalvorn::LateField;
using stalvorn::LateType;

// The division and its four kinds, created by a hire from the template's kind picture.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};
inline const LateType ob_Osn_Div_Pex{"divisions", "ob_Osn_Div_Pex"};
inline const LateType ob_Osn_Div_Til{"divisions", "ob_Osn_Div_Til"};
inline const LateType ob_Osn_Div_Tank{"divisions", "ob_Osn_Div_Tank"};
inline const LateType ob_Osn_Div_Udar{"divisions", "ob_Osn_Div_Udar"};
inline const LateField<int> id_div[5] = {{ob_Osn_Shtab, "id_1_div"},
                                         {ob_Osn_Shtab, "id_2_div"},
                                         {ob_Osn_Shtab, "id_3_div"},
                                         {ob_Osn_Shtab, "id_4_div"},
                                         {ob_Osn_Shtab, "id_5_div"}};
inline const LateField<int> Div_Cvet_Rassi_1{ob_Osn_Shtab, "Cvet_Rassi_1"};
inline const LateField<int> Div_Cvet_Rassi_2{ob_Osn_Shtab, "Cvet_Rassi_2"};
inline const LateField<int> Div_Igrok{ob_Osn_Shtab, "Igrok"};
inline const LateField<int> Div_Flag{ob_Osn_Shtab, "Flag"};

// The open city window: a division standing in the city, its available people, and the people a
// hire takes away.
inline const LateType ob_Kontakt_Gorord{"cities", "ob_Kontakt_Gorord"};
inline const LateField<int> Aktiv_Shtab_Gorod{ob_Kontakt_Gorord, "Aktiv_Shtab_Gorod"};
inline const LateField<int> Ludi_Dost{ob_Kontakt_Gorord, "Ludi_Dost"};
inline const LateField<int> Ludi_Armia{ob_Kontakt_Gorord, "Ludi_Armia"};

}  // namespace divisions::later
