#pragma once
// The root of every research-board card: the unit models and the era cards.
#include "catalogue/unit_model.h"
#include "platform/canvas.h"
#include "platform/instance.h"

class Ob_Kontrol_Ressurs;

class ob_Osn_VSENAUKI : public stalvorn::Instance, public catalogue::UnitModelValues {
  STALVORN_TYPE(ob_Osn_VSENAUKI, stalvorn::Instance)
 public:
  // Board fields
  int Aktiv = 0;        // 0 locked, 1 open, 2 researched
  int Nauka_obzor = 0;  // 0 stats view, 1 tree view
  int Pok_Svob = 0;
  int VVERX = 0;
  double xvost = 0;
  int Aktiv_ZISSL = 0;
  int taimer_Prov = 0;
  int Schet_Prov = 0;
  int Aktiv_SXV = 0;
  // Unit_Model_Record: the shared values (era cards carry them too, unused), then the rest
  int ris_Ob_Issledovania = -1;
  int Dop_blok_obzor = 0, Aktiv_Blok_Is = 0, Blok_Issled = 0;
  // Derivation working fields
  int Avto_Raschet = 1;
  double koff_Cena = 1, koff_Opit = 1, pogr_Vesa_SC = 1;
  int Kontrol_Stol_Schtab = 0;

  void on_create() override;  // board fields and record defaults
  void on_step() override;    // the page scroll and the price test
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_pressed() override;  // the research tap
  void fields(stalvorn::Archive& a) override;

  // The slide of waiting cards into free places of their rows; models run it after their
  // derivation in each update.
  void slide_queue();

  // The layers of the cards on the page shown, as their drawing names them: the first card drawn
  // in a frame paints them side by side, and the board paints them before its first frame.
  static std::vector<stalvorn::Canvas::Layer> layers_in_view(stalvorn::World& w);

 private:
  void arena_tap();
  void draw_card(stalvorn::Canvas& c, bool arena, Ob_Kontrol_Ressurs* display, int lang);
  // The layer the card is shown from, as its drawing names it.
  stalvorn::Canvas::Layer card_layer(bool arena, Ob_Kontrol_Ressurs* display, int lang,
                                     int era_left);
  void draw_stats(stalvorn::Canvas& c, bool open, int lang, Ob_Kontrol_Ressurs* display);
  static constexpr int kLayerMargin = 6;  // outlines and shadows reach past the paper
  bool made_soon_ = false;  // its pictures asked for while it waits beside the page shown
  void draw_marks(stalvorn::Canvas& c);
};
