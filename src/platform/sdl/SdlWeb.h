#pragma once
#include <optional>
#include <string>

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

}  // namespace web
}  // namespace platform::sdl
