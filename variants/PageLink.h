#pragma once

// The link that opens the exercise's browser page with a variant's
// parameters filled in. The parameters travel in the fragment, after "#",
// which a browser never sends to a server:
//
//     <page>#L=2,7&L1=5&D=0,07&D1=0,07&F=0,8&Q=210&Q1=180&I=40&R=4&K1=1,7&K2=1,4
//
// The eleven letters in the panel's order, each with its field's text as
// typed with a decimal comma, percent-encoded as encodeURIComponent does,
// except that "," is left as it is.

#include <string>
#include <string_view>

#include "VariantTable.h"

// `text` percent-encoded as encodeURIComponent does (UTF-8 bytes, the
// letters, digits and -_.!~*'() left as they are), "," left as it is too.
std::string EncodeFragmentValue(std::string_view text);

// The fragment for `texts`; a text read with a decimal point gets a comma
// in its place, since the page reads the comma.
std::string PageFragment(const VariantRow &row);

// `pageUrl` without any fragment it has, then "#" and the fragment.
std::string PageLink(std::string_view pageUrl, const VariantRow &row);
