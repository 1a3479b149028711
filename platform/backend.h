#pragma once
// Pixels through an SDL renderer, on a window or on an offscreen surface.
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <utility>

namespace stalvorn {

class Backend {
 public:
  static Backend* headless(int w, int h);
  static Backend* window(int w, int h, std::string* error);
  ~Backend();

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* sdl_window() const { return window_; }
  SDL_Texture* sprite_texture(int sprite, int frame);
  struct TextRun {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  const TextRun& text_run(int font, const std::string& s);
  SDL_Texture* particle_texture(int shape);
  // Cached layers: render-target textures by key, freed with the other textures.
  SDL_Texture* layer(int key) const;
  SDL_Texture* make_layer(int key, int w, int h);  // nullptr when targets are not supported
  void drop_layer(int key);
  void flush();  // frees cached textures (before room changes)
  bool write_png(const std::string& path);
  void present();

 private:
  Backend() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int w_ = 0, h_ = 0;
  std::map<std::pair<int, int>, SDL_Texture*> sprites_;
  std::map<std::pair<int, std::string>, TextRun> texts_;
  std::map<int, SDL_Texture*> particles_;
  std::map<int, SDL_Texture*> layers_;
};

}  // namespace stalvorn
