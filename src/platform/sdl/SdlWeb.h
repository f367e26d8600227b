#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

// The browser around the web build: the page's script (web/pre.js) on one side, the SDL backend
// on the other. Every function is a no-op (or reports nothing) outside a browser.
namespace platform::sdl {

class SdlApp;

namespace web {

// Copies the data folder to IndexedDB and waits for it; false when the browser refused.
bool SyncDataFolder();
// The app the page's taps and typing go to.
void Attach(SdlApp* app);
// Text the player typed into the page's hidden field since the last call.
std::optional<std::string> TakeTypedText();
// Opens the phone's keyboard on the page's hidden field holding `text`, or closes it.
void ShowField(const std::string& text);
void HideField();
// Puts the game's own text back into the hidden field (after the game cut it to its limit).
void CorrectField(const std::string& text);
// The notch and home-bar insets in CSS pixels (left, top, right, bottom) and the pixel ratio.
Rect SafeInsets();
float PixelRatio();
// Asks for a canvas that keeps its picture between frames; before the renderer is made.
void KeepDrawingBuffer();
// Whether the canvas the renderer draws on keeps its picture.
bool DrawingBufferKept();
// Leaves the game's page (the game asked to quit; a page cannot close itself).
void Leave();
// Emoji in the phone's own colour face, drawn by the browser on a 2D canvas: whether it can,
// how wide a run of them is at pixelSize, and the run on a transparent sheet `height` pixels
// tall with its baseline at `ascent` (null when it cannot).
bool BrowserEmoji();
int EmojiWidth(const std::string& run, int pixelSize);
SDL_Surface* RenderEmoji(const std::string& run, int pixelSize, int height, int ascent,
                         SDL_Color color);

// Sharing and files through the page.
std::string PageAddress();
bool CanShareSheet();
void ShareLink(const std::string& title, const std::string& url);
bool CopyText(const std::string& text);
std::optional<std::string> TakeOpenedLink();
void Download(const std::string& name, const std::string& text);
void PickFile();
std::optional<std::string> TakePickedFile();
bool CanVibrate();
void Vibrate(const std::vector<int>& pattern);

}  // namespace web
}  // namespace platform::sdl
