#pragma once
// The texts a person reads, in the user's language. The layers below the
// window carry no Qt, so they look their texts up through a function the
// window installs when it starts; the command line installs none and speaks
// English. Only what a person reads goes through here: the setup file, the
// plot file, CSV and JSON keep their English keys and headings and the
// period as decimal point in every language.
//
// The message extractor of the translations knows two spellings:
//   Translation("Form", "Enter a number.")       looks the text up now;
//   TONVALE_TEXT("Files", "Text Files")          only marks a text (in a
//                                                table, say) that is looked
//                                                up later with its context;
//   TONVALE_TEXT_FOR("Controls", "Begin", "cmdBegin")  the same for one
//                                                control's caption.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for translation and stands for the text itself.
#define TONVALE_TEXT(context, text) text
// The same, for a caption translated for its own control: the same English
// word may need a short translation on a field's label and the whole word
// under a plot. Looked up with the control's name as the disambiguation.
#define TONVALE_TEXT_FOR(context, text, control) text

namespace tonvale {

// Looks `text` of `context` up; returns the translation in UTF-8, or the
// text itself when there is none.
using TextLookup = std::string (*)(const char* context, const char* text);

// Installs the lookup (nullptr: English again). The window calls it once at
// start, before any other thread runs.
void SetTextLookup(TextLookup lookup);

// `text` in the user's language: the text itself when no lookup is installed.
std::string Translation(const char* context, const char* text);

// The pattern with %1 ... %9 replaced by the values in order; "%%" stays
// "%%", and a number without a value stays as it is. A translation may
// move the values around in its sentence.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace tonvale
