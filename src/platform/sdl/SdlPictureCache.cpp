/*
 * Decodes pictures, scales or turns them to the pixel size asked for and hands them out as
 * textures from caches capped in bytes. Source yields the decoded surface, Fitted resizes it, and
 * Get and GetTurned upload the result; natural_ remembers each path's size, with width 0 for a
 * path that failed. With a copies folder set, DecodeTogether first tries finished sizes saved by
 * an earlier run, and BeginFrame counts down to saving the newly drawn ones. KeepDrawnCopiesIn
 * therefore has to come before DecodeTogether.
 */
#include "platform/sdl/SdlPictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/device/Log.h"
#include "platform/ui/MadePictures.h"

namespace platform::sdl {

namespace {

// Longest side of a drawn size or a saved copy. It keeps byte counts within an int: 4096 * 4096 *
// 4 is 64 MiB.
constexpr int kLargest = 4096;
// Opens every copies file. A change to the layout written by SaveDrawnCopies needs a new value
// here, or files in the old layout would be read as the new one. There is no closing zero, so it
// is written and compared by sizeof.
constexpr char kCopiesMagic[8] = {'C', 'H', 'D', 'R', 'A', 'W', 'N', '1'};
constexpr uint32_t kMostCopies = 8;  // sizes of one picture on the first screen

// 64-bit FNV-1a, wrapping on overflow. The result names files and is stored in them, so it has to
// be the same in every run, which std::hash does not promise. The unsigned char keeps bytes above
// 127 from being sign-extended.
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool ReadAll(const std::string& file, std::string* out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Reads fixed-size fields from a byte string; fails from the first read past its end on.
struct Fields {
    // Held by reference: the string has to outlive both this reader and the pointers Skip returns.
    const std::string& bytes;
    size_t at = 0;
    bool ok = true;
    template <class T>
    T Take() {
        // A failed read gives zero, so a caller can take several fields and test ok once
        // afterwards.
        T v{};
        // `at` never passes the end, so the subtraction cannot wrap; a sum of `at` and a huge
        // length read from the file could.
        if (!ok || bytes.size() - at < sizeof v) {
            ok = false;
            return v;
        }
        // Copied rather than cast, because a field that follows a path of arbitrary length may be
        // unaligned.
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    const char* Skip(size_t n) {
        if (!ok || bytes.size() - at < n) {
            ok = false;
            return nullptr;
        }
        at += n;
        return bytes.data() + at - n;
    }
};

// Writes the value in the machine's own byte order, the order in which Fields::Take copies it
// back.
template <class T>
void Put(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// 32-bit formats with alpha in the top byte: the three colour bytes below it are treated alike
// by halving and stretching, so a picture decoded in either order is resampled as decoded and
// turned to the drawn order only at its drawn size.
bool AlphaOnTop(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 ||
           s->format->format == SDL_PIXELFORMAT_ABGR8888;
}

// A surface in the drawn order (ARGB8888): the one given or, if in another order, a converted
// copy, the given one freed. Null when the conversion fails.
SDL_Surface* InDrawnOrder(SDL_Surface* s) {
    // Null passes straight through, so a failed step's result can be handed in unchecked.
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

// Half the size, each pixel the alpha-weighted mean of four (so clear pixels add no dark fringe),
// in the source's own pixel format.
SDL_Surface* Halve(SDL_Surface* src) {
    // Rounds down, so an odd last row or column is left out: a width of 5 gives 2, made from
    // columns 0 to 3. The clamps below matter for a side of 1, where the same pixel is read twice.
    const int w = std::max(1, src->w / 2), h = std::max(1, src->h / 2);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, src->format->format);
    if (!dst) return nullptr;
    for (int y = 0; y < h; ++y) {
        const auto* r0 = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) +
                                                         std::min(2 * y, src->h - 1) * src->pitch);
        const auto* r1 = reinterpret_cast<const Uint32*>(
            static_cast<Uint8*>(src->pixels) + std::min(2 * y + 1, src->h - 1) * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, src->w - 1), x1 = std::min(2 * x + 1, src->w - 1);
            const Uint32 p[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
            Uint32 a = 0, r = 0, g = 0, b = 0;
            for (Uint32 q : p) {
                const Uint32 qa = q >> 24;
                a += qa;
                r += ((q >> 16) & 0xFF) * qa;
                g += ((q >> 8) & 0xFF) * qa;
                b += (q & 0xFF) * qa;
            }
            // Two opaque pixels with red 200 and two clear ones give a = 510 and r = 102000, so
            // red stays 200 and alpha becomes 127. Four clear pixels have no colour to divide out
            // and give 0.
            out[x] = a == 0 ? 0 : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    }
    return dst;
}

}  // namespace

// Each cache has its own cap and its own way to free an entry. What Source, Get and GetTurned
// return belongs to these caches, so callers must not free it.
SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, const IResources& resources)
    : renderer_(renderer),
      resources_(resources),
      sources_(kSourceBytes, [](SDL_Surface*& s) { SDL_FreeSurface(s); }),
      sized_(kSizedBytes, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }),
      turned_(kTurnedBytes, [](Turned& t) { SDL_DestroyTexture(t.texture); }) {}

SdlPictureCache::~SdlPictureCache() {
    if (framesToSave_ > 0) SaveDrawnCopies();  // a run of one frame
    // SaveDrawnCopies leaves drawing_ empty, so no surface is freed twice here.
    for (auto& [path, drawn] : drawing_)
        for (SDL_Surface* s : drawn.sizes) SDL_FreeSurface(s);
}

void SdlPictureCache::KeepDrawnCopiesIn(std::string folder) { copiesFolder_ = std::move(folder); }

// Hashing turns a path with folders in it into one flat name of 16 hex digits. Two paths could
// share a name, which is why the file also holds the path and UseDrawnCopies compares it.
std::string SdlPictureCache::DrawnCopiesFile(const std::string& path) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(Fnv1a(path)));
    return copiesFolder_ + "/" + name;
}

// Fills sized_ with the textures saved for this picture and returns true when the copies file
// matches the source's present content. The whole file is checked before the first texture is
// made, so a damaged one leaves nothing half used. On false the caller decodes the picture
// instead.
bool SdlPictureCache::UseDrawnCopies(const std::string& path, const std::string& file) {
    std::string source;
    if (!ReadAll(file, &source)) return false;
    const uint64_t hash = Fnv1a(source);
    // Entered before the copies are checked: Get collects fitted sizes only for paths found here,
    // and the hash is saved along with them.
    drawing_[path] = {hash, {}};
    std::string bytes;
    if (!ReadAll(DrawnCopiesFile(path), &bytes)) return false;
    Fields in{bytes};
    const char* magic = in.Skip(sizeof kCopiesMagic);
    if (!magic || std::memcmp(magic, kCopiesMagic, sizeof kCopiesMagic) != 0) return false;
    const auto madeFrom = in.Take<uint64_t>();
    const auto pathLength = in.Take<uint32_t>();
    const char* keptPath = in.Skip(pathLength);
    const auto count = in.Take<uint32_t>();
    // in.ok has to be tested first: keptPath is null after a failed Skip and must not reach the
    // string constructor.
    if (!in.ok || madeFrom != hash || std::string(keptPath, pathLength) != path || count == 0 ||
        count > kMostCopies)
        return false;
    struct Copy {
        int w, h;
        const char* pixels;
    };
    std::vector<Copy> copies;
    for (uint32_t i = 0; i < count; ++i) {
        const auto w = in.Take<uint32_t>(), h = in.Take<uint32_t>();
        // The bounds come before the multiplication below, so a corrupt size cannot ask for an
        // absurd length.
        if (!in.ok || w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
        const char* pixels = in.Skip(static_cast<size_t>(w) * h * 4);
        if (!pixels) return false;
        copies.push_back({static_cast<int>(w), static_cast<int>(h), pixels});
    }
    // Bytes left over mean the file is not what its fields describe, so it is refused as a whole.
    if (in.at != bytes.size()) return false;
    for (const Copy& c : copies) {
        // The surface borrows its pixels from `bytes` without copying them. Creating the texture
        // copies them, after which the surface can go; freeing it leaves the borrowed pixels
        // alone.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(c.pixels), c.w, c.h,
                                                            32, c.w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* texture = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        SDL_FreeSurface(s);
        if (!texture) continue;  // made from the file when drawn, then
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        sized_.Insert(std::make_tuple(path, c.w, c.h), texture, static_cast<size_t>(c.w) * c.h * 4);
    }
    return true;
}

// Writes one file per picture: magic, source hash, path length, path, number of sizes, then width,
// height and pixels of each size. UseDrawnCopies reads the fields in this same order, so the two
// have to change together.
void SdlPictureCache::SaveDrawnCopies() {
    // Cleared first, so that Get stops collecting and the destructor does not save again.
    framesToSave_ = 0;
    std::error_code ec;
    bool folderMade = false;
    for (auto& [path, drawn] : drawing_) {
        // Nothing new was fitted for this path, for instance because its saved copies served, so
        // its file stays as it is.
        if (drawn.sizes.empty()) continue;
        if (!folderMade) {
            std::filesystem::create_directories(copiesFolder_, ec);
            folderMade = true;
        }
        std::string out(kCopiesMagic, sizeof kCopiesMagic);
        Put<uint64_t>(out, drawn.hash);
        Put<uint32_t>(out, static_cast<uint32_t>(path.size()));
        out += path;
        const auto count = std::min<size_t>(drawn.sizes.size(), kMostCopies);
        Put<uint32_t>(out, static_cast<uint32_t>(count));
        for (size_t i = 0; i < count; ++i) {
            const SDL_Surface* s = drawn.sizes[i];
            Put<uint32_t>(out, static_cast<uint32_t>(s->w));
            Put<uint32_t>(out, static_cast<uint32_t>(s->h));
            // Row by row, because a surface's pitch may be wider than its pixels while the reader
            // expects rows without padding.
            for (int y = 0; y < s->h; ++y)
                out.append(static_cast<const char*>(s->pixels) + y * s->pitch,
                           static_cast<size_t>(s->w) * 4);
        }
        for (SDL_Surface* s : drawn.sizes) SDL_FreeSurface(s);
        drawn.sizes.clear();
        // Whole or not at all: a copy cut short by a crash is never read.
        const std::string file = DrawnCopiesFile(path), part = file + ".part";
        {
            std::ofstream o(part, std::ios::binary | std::ios::trunc);
            o.write(out.data(), static_cast<std::streamsize>(out.size()));
            // A stream that failed to open or to write is still in a failed state here, so this
            // one test covers those too. The previous copies file, if there is one, is left
            // untouched.
            if (!o.flush()) {
                o.close();
                std::filesystem::remove(part, ec);
                continue;
            }
        }
        std::filesystem::rename(part, file, ec);
        if (ec) std::filesystem::remove(part, ec);
    }
    drawing_.clear();
}

// DecodeTogether sets the count to 2: the next call lowers it to 1, and the one after saves the
// sizes fitted in between.
void SdlPictureCache::BeginFrame() {
    // The first screen's sizes are saved once its frame is on screen.
    if (framesToSave_ > 0 && --framesToSave_ == 0) SaveDrawnCopies();
    sources_.BeginFrame();
    sized_.BeginFrame();
    turned_.BeginFrame();
}

// Looks in the cache, then among known failures, then makes the surface from a made picture or a
// file. Each outcome is noted in natural_, which Size relies on. The result may be in either
// alpha-on-top order, so colour order matters to whoever reads it.
SDL_Surface* SdlPictureCache::Source(const std::string& path) {
    if (SDL_Surface** found = sources_.Find(path)) return *found;
    if (auto it = natural_.find(path); it != natural_.end() && it->second.first == 0)
        return nullptr;  // known to be missing or unreadable, and logged
    if (path.rfind(MadePictures::kPrefix, 0) == 0) {
        // Made while the game runs; a path is made anew for new content, never reused.
        const MadePicture* made = MadePictures::Find(path);
        SDL_Surface* source = made && made->width > 0 && made->height > 0
                                  ? SDL_CreateRGBSurfaceWithFormat(0, made->width, made->height, 32,
                                                                   SDL_PIXELFORMAT_ARGB8888)
                                  : nullptr;
        if (!source) {
            natural_[path] = {0, 0};
            return nullptr;
        }
        // The made pixels are packed without gaps, while the surface's rows may be padded.
        for (int y = 0; y < made->height; ++y)
            std::memcpy(static_cast<char*>(source->pixels) + y * source->pitch,
                        made->pixels.data() + static_cast<size_t>(y) * made->width,
                        static_cast<size_t>(made->width) * 4);
        natural_[path] = {source->w, source->h};
        sources_.Insert(path, source, static_cast<size_t>(source->pitch) * source->h);
        return source;
    }
    const std::string file = resources_.Locate(path, ".png");
    if (file.empty()) {
        Log("picture not found: " + path);
        natural_[path] = {0, 0};
        return nullptr;
    }
    std::string error;
    return Keep(path, Load(file, &error), error);
}

// Runs on helper threads as well as on the calling one, so it touches no cache and writes no log:
// the error goes back as text for Keep to log. SDL keeps its error text per thread, so it has to
// be read here, where the decoding failed.
SDL_Surface* SdlPictureCache::Load(const std::string& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        *error = "picture unreadable: " + file + " (" + IMG_GetError() + ")";
        return nullptr;
    }
    // A PNG with alpha decodes to RGBA bytes: kept so, rather than reordered at its full size.
    if (AlphaOnTop(loaded)) return loaded;
    SDL_Surface* source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!source) *error = "picture could not be converted: " + file;
    return source;
}

// The second half of loading, run on the calling thread: logs a failure or hands the surface over
// to sources_. A null source is noted as width 0, so the file is not tried and logged again at
// every draw.
SDL_Surface* SdlPictureCache::Keep(const std::string& path, SDL_Surface* source,
                                   const std::string& error) {
    if (!source) {
        Log(error);
        natural_[path] = {0, 0};
        return nullptr;
    }
    natural_[path] = {source->w, source->h};
    sources_.Insert(path, source, static_cast<size_t>(source->pitch) * source->h);
    return source;
}

bool SdlPictureCache::Decode(const std::string& path) { return Source(path) != nullptr; }

// Picks the paths that still need decoding, spreads them over helper threads and this one, then
// enters the results from this thread alone. Paths served by saved copies are not decoded here at
// all.
void SdlPictureCache::DecodeTogether(const std::vector<std::string>& paths) {
    struct Job {
        std::string path, file, error;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Job> jobs;
    if (!copiesFolder_.empty()) framesToSave_ = 2;  // this frame, and saved at the next one
    for (const std::string& path : paths) {
        if (sources_.Find(path)) continue;
        if (auto it = natural_.find(path); it != natural_.end() && it->second.first == 0) continue;
        // A path listed twice would otherwise be decoded twice and inserted twice under one key.
        if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.path == path; }))
            continue;
        const std::string file = resources_.Locate(path, ".png");
        // A file that is not found is left for Source to log when the picture is drawn. A path
        // already in drawing_ has had its copies looked up, so a repeat in the list is not read
        // again.
        if (file.empty() || drawing_.count(path)) continue;
        if (!copiesFolder_.empty() && UseDrawnCopies(path, file)) continue;
        jobs.push_back({path, file, "", nullptr});
    }
#ifdef __EMSCRIPTEN__
    const size_t helpers = 0;  // the page has one thread
#else
    // One fewer than the jobs, since this thread takes a share too; a single job starts no thread.
    const size_t helpers = jobs.empty() ? 0 : std::min<size_t>(jobs.size() - 1, kMostHelpers);
#endif
    // Helper t takes every (helpers + 1)-th job from t on; this thread takes those from 0.
    // SDL's own threads, which free what SDL keeps per thread (its error text) when they end.
    struct Share {
        std::vector<Job>* jobs;
        size_t first, stride;
    };
    // Needs no lock, because no two shares touch the same job: five jobs with two helpers split
    // into 0 and 3, 1 and 4, and 2.
    const auto work = [](void* data) -> int {
        const Share& share = *static_cast<Share*>(data);
        std::vector<Job>& all = *share.jobs;
        for (size_t i = share.first; i < all.size(); i += share.stride)
            all[i].surface = Load(all[i].file, &all[i].error);
        return 0;
    };
    std::vector<Share> shares;
    // All shares are added before the first thread starts: the threads hold pointers into this
    // vector, which growing could move.
    for (size_t t = 0; t <= helpers; ++t) shares.push_back({&jobs, t, helpers + 1});
    std::vector<SDL_Thread*> threads;
    for (size_t t = 1; t <= helpers; ++t) {
        SDL_Thread* thread = SDL_CreateThread(work, "picture", &shares[t]);
        if (thread) {
            threads.push_back(thread);
        } else {
            work(&shares[t]);  // no thread to be had: this one does that share too
        }
    }
    work(&shares[0]);
    // The threads use the local jobs and shares, so they have to end before results are read or
    // this method returns.
    for (SDL_Thread* t : threads) SDL_WaitThread(t, nullptr);
    for (Job& j : jobs) Keep(j.path, j.surface, j.error);
}

// The width and height a PNG file's header gives, without decoding it; false when the file is
// not a PNG.
bool SdlPictureCache::HeaderSize(const std::string& file, int* w, int* h) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return false;
    // A PNG starts with 8 signature bytes, then the first chunk's length, its type at 12, and the
    // width and height at 16 and 20.
    Uint8 head[24];
    const bool read = SDL_RWread(in, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(in);
    static constexpr Uint8 kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    // PNG numbers are big-endian: the bytes 00 00 04 38 give 1080.
    const auto be32 = [](const Uint8* p) {
        return static_cast<Uint32>(p[0]) << 24 | static_cast<Uint32>(p[1]) << 16 |
               static_cast<Uint32>(p[2]) << 8 | static_cast<Uint32>(p[3]);
    };
    const Uint32 pw = be32(head + 16), ph = be32(head + 20);
    // Sides of 0 or above 65536 are refused, which also keeps the casts to int within range.
    if (pw == 0 || ph == 0 || pw > 1u << 16 || ph > 1u << 16) return false;
    *w = static_cast<int>(pw);
    *h = static_cast<int>(ph);
    return true;
}

bool SdlPictureCache::Size(const std::string& path, int* w, int* h) {
    auto it = natural_.find(path);
    if (it == natural_.end()) {
        // Laying a picture out needs only its size: the file is decoded when it is drawn.
        const std::string file = resources_.Locate(path, ".png");
        int hw = 0, hh = 0;
        if (!file.empty() && HeaderSize(file, &hw, &hh))
            natural_.emplace(path, std::make_pair(hw, hh));
        else
            Source(path);
        // Source notes either a size or a failure for the path, so this finds an entry on that way
        // too. On failure the method returns false and leaves *w and *h unset.
        it = natural_.find(path);
    }
    if (it == natural_.end() || it->second.first == 0) return false;
    *w = it->second.first;
    *h = it->second.second;
    return true;
}

// Returns a new ARGB8888 surface of exactly w by h that the caller has to free, or null. Both
// sides have to be positive, or the halving loop would not stop as meant.
SDL_Surface* SdlPictureCache::Fitted(const std::string& path, int w, int h) {
    SDL_Surface* source = Source(path);
    if (!source) return nullptr;
    SDL_Surface* at = source;
    // The linear stretch blends only neighbouring pixels and would skip some in a large reduction,
    // so halving does most of the work. From 1000 to 120 a side goes 500, 250, 125, and the
    // stretch covers the rest.
    while (at->w >= 2 * w && at->h >= 2 * h) {
        SDL_Surface* half = Halve(at);
        // Frees the previous step but never the source, which sources_ owns.
        if (at != source) SDL_FreeSurface(at);
        if (!half) return nullptr;
        at = half;
    }
    if (at->w == w && at->h == h) {
        if (at != source) return InDrawnOrder(at);
        return SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);  // a copy
    }
    // SDL_SoftStretchLinear needs both surfaces in one format, so the colour order is changed only
    // after it.
    SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, at->format->format);
    if (fitted && SDL_SoftStretchLinear(at, nullptr, fitted, nullptr) != 0) {
        SDL_FreeSurface(fitted);
        fitted = nullptr;
    }
    if (at != source) SDL_FreeSurface(at);
    return InDrawnOrder(fitted);
}

SDL_Texture* SdlPictureCache::Get(const std::string& path, int w, int h) {
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) return nullptr;
    const auto key = std::make_tuple(path, w, h);
    if (SDL_Texture** found = sized_.Find(key)) return *found;
    SDL_Surface* fitted = Fitted(path, w, h);
    if (!fitted) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, fitted);
    // While sizes are being collected, the fitted surface passes to drawing_ and is freed after
    // saving. Otherwise it can go at once, as the texture has its own copy of the pixels.
    auto drawn = framesToSave_ > 0 ? drawing_.find(path) : drawing_.end();
    if (texture && drawn != drawing_.end() && drawn->second.sizes.size() < kMostCopies)
        drawn->second.sizes.push_back(fitted);  // saved after the frame
    else
        SDL_FreeSurface(fitted);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sized_.Insert(key, texture, static_cast<size_t>(w) * h * 4);
    return texture;
}

// Returns the picture at w by h, mirrored first if asked and then turned clockwise for positive
// degrees. The texture is the upright box around the result, whose size goes to *outW and *outH;
// both stay unset when null is returned.
SDL_Texture* SdlPictureCache::GetTurned(const std::string& path, int w, int h, double degrees,
                                        bool mirrored, int* outW, int* outH) {
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) return nullptr;
    // Angles are brought to -180 to 180 and rounded to tenths, so 350 and -10 both give -100 and
    // share one texture.
    const int tenths = static_cast<int>(std::lround(std::remainder(degrees, 360.0) * 10));
    const auto key = std::make_tuple(path, w, h, tenths, mirrored);
    if (Turned* found = turned_.Find(key)) {
        *outW = found->w;
        *outH = found->h;
        return found->texture;
    }
    SDL_Surface* fitted = Fitted(path, w, h);
    if (!fitted) return nullptr;
    // Taken from the rounded tenths, not from `degrees`, so the pixels depend only on the cache
    // key.
    const double rad = tenths / 10.0 * 3.14159265358979 / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    // The box that holds the turned corners: 100 by 50 at 30 degrees needs 111.6 by 93.3, so 112
    // by 94.
    const int tw = static_cast<int>(std::ceil(std::abs(w * cs) + std::abs(h * sn)));
    const int th = static_cast<int>(std::ceil(std::abs(w * sn) + std::abs(h * cs)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(fitted);
        return nullptr;
    }
    // Each output pixel samples the picture bilinearly at the point that turns onto it, with
    // colours weighted by alpha so clear pixels add no dark fringe.
    const auto* src = static_cast<const Uint8*>(fitted->pixels);
    const auto texel = [&](int x, int y) -> Uint32 {
        // Points outside the picture count as clear, which fades its edges instead of smearing
        // them.
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return reinterpret_cast<const Uint32*>(src + y * fitted->pitch)[x];
    };
    const double cx = tw / 2.0, cy = th / 2.0;
    for (int y = 0; y < th; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < tw; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // The inverse turn, from the output pixel back to the picture. Flipping x after it
            // means the picture is mirrored before it is turned.
            double sx = cs * dx + sn * dy, sy = -sn * dx + cs * dy;
            if (mirrored) sx = -sx;
            // Moves from the centre back to pixel indices, whose centres lie half a pixel in: with
            // w = 4, sx = 0.5 becomes 2, exactly on column 2.
            sx += w / 2.0 - 0.5;
            sy += h / 2.0 - 0.5;
            // floor rather than a plain cast, which would round -0.3 to 0 and lose the blend with
            // the clear pixels outside the edge.
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const double fx = sx - x0, fy = sy - y0;
            const Uint32 p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                                 texel(x0 + 1, y0 + 1)};
            const double k[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            double a = 0, r = 0, g = 0, b = 0;
            for (int i = 0; i < 4; ++i) {
                const double qa = (p[i] >> 24) * k[i];
                a += qa;
                r += ((p[i] >> 16) & 0xFF) * qa;
                g += ((p[i] >> 8) & 0xFF) * qa;
                b += (p[i] & 0xFF) * qa;
            }
            // A fully clear pixel has no colour, and the divisions below would be by zero.
            if (a <= 0) {
                row[x] = 0;
                continue;
            }
            const auto c = [](double v) {
                return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L));
            };
            row[x] = (c(a) << 24) | (c(r / a) << 16) | (c(g / a) << 8) | c(b / a);
        }
    }
    SDL_FreeSurface(fitted);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    turned_.Insert(key, {texture, tw, th}, static_cast<size_t>(tw) * th * 4);
    *outW = tw;
    *outH = th;
    return texture;
}

}  // namespace platform::sdl
