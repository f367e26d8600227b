#pragma once

namespace game {

// The Finglish and Farsi forms of the shipped words, in the order of the shipped translation
// files, each joined with ";". Generated at configure time from those files, so that the
// authoring controller and the shipped content cannot drift apart.
extern const char* const kEmbeddedFinglishWords;
extern const char* const kEmbeddedFarsiWords;
// Entries in each list.
extern const int kEmbeddedWordCount;

}  // namespace game
