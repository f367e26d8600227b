// The SDL backend lives in this folder.
namespace platform::sdl {}
