/*
 * Turns phone text into countries, grouped numbers and sendable numbers, using two constant tables
 * and one pattern. The country text is split into entries, and those entries are what the
 * recognition searches by dial code. The recognised dial code, together with the length of the
 * typed text, then selects a row of the separator table. Before sending, the grouping is removed
 * again and the result is tested against the pattern. Nothing is kept between calls except the
 * compiled pattern.
 */
#include "game/features/cashout/phone/PhoneNumbers.h"

#include <algorithm>
#include <array>
#include <regex>

#include "framework/util/text/StringUtil.h"
#include "platform/NativeTextLog.h"

namespace ProjectApp::PhoneNumbers {

namespace {

// UTF-8 text: "Côte d'Ivoire", "Curaçao" and "Réunion" keep their letters.
constexpr std::string_view kCountries =
    "376:AD:Andorra|971:AE:United Arab Emirates|93:AF:Afghanistan|1:AG:Antigua|1:AI:Anguilla|"
    "355:AL:Albania|374:AM:Armenia|244:AO:Angola|54:AR:Argentina|1:AS:American Samoa|43:AT:Austria|"
    "61:AU:Australia|297:AW:Aruba|994:AZ:Azerbaijan|387:BA:Bosnia and Herzegovina|1:BB:Barbados|"
    "880:BD:Bangladesh|32:BE:Belgium|226:BF:Burkina Faso|359:BG:Bulgaria|973:BH:Bahrain|"
    "257:BI:Burundi|229:BJ:Benin|1:BM:Bermuda|673:BN:Brunei|591:BO:Bolivia|"
    "599:BQ:Bonaire, Sint Eustatius and Saba|55:BR:Brazil|1:BS:The Bahamas|975:BT:Bhutan|"
    "267:BW:Botswana|375:BY:Belarus|501:BZ:Belize|1:CA:Canada|"
    "243:CD:Democratic Republic of the Congo|236:CF:Central African Republic|"
    "242:CG:Republic of the Congo|41:CH:Switzerland|225:CI:Côte d'Ivoire|682:CK:Cook Islands|"
    "56:CL:Chile|237:CM:Cameroon|86:CN:China|57:CO:Colombia|506:CR:Costa Rica|53:CU:Cuba|"
    "238:CV:Cape Verde|599:CW:Curaçao|357:CY:Cyprus|420:CZ:Czech Republic|49:DE:Germany|"
    "253:DJ:Djibouti|45:DK:Denmark|1:DM:Dominica|1:DO:Dominican Republic|213:DZ:Algeria|"
    "593:EC:Ecuador|372:EE:Estonia|20:EG:Egypt|212:EH:Western Sahara|291:ER:Eritrea|34:ES:Spain|"
    "251:ET:Ethiopia|358:FI:Finland|679:FJ:Fiji|500:FK:Falkland Islands|"
    "691:FM:Federated States of Micronesia|298:FO:Faroe Islands|33:FR:France|241:GA:Gabon|"
    "44:GB:United Kingdom|1:GD:Grenada|995:GE:Georgia|594:GF:French Guiana|44:GG:Guernsey|"
    "233:GH:Ghana|350:GI:Gibraltar|299:GL:Greenland|220:GM:The Gambia|224:GN:Guinea|"
    "590:GP:Guadeloupe|240:GQ:Equatorial Guinea|30:GR:Greece|502:GT:Guatemala|1:GU:Guam|"
    "245:GW:Guinea-Bissau|592:GY:Guyana|852:HK:Hong Kong|504:HN:Honduras|385:HR:Croatia|509:HT:Haiti|"
    "36:HU:Hungary|62:ID:Indonesia|353:IE:Ireland|972:IL:Israel|44:IM:Isle Of Man|91:IN:India|"
    "246:IO:British Indian Ocean Territory|964:IQ:Iraq|98:IR:Iran|354:IS:Iceland|39:IT:Italy|"
    "44:JE:Jersey|1:JM:Jamaica|962:JO:Jordan|81:JP:Japan|254:KE:Kenya|996:KG:Kyrgyzstan|"
    "855:KH:Cambodia|686:KI:Kiribati|269:KM:Comoros|1:KN:Saint Kitts and Nevis|850:KP:North Korea|"
    "82:KR:South Korea|965:KW:Kuwait|1:KY:Cayman Islands|7:KZ:Kazakhstan|856:LA:Laos|961:LB:Lebanon|"
    "1:LC:St. Lucia|423:LI:Liechtenstein|94:LK:Sri Lanka|231:LR:Liberia|266:LS:Lesotho|"
    "370:LT:Lithuania|352:LU:Luxembourg|371:LV:Latvia|218:LY:Libya|212:MA:Morocco|377:MC:Monaco|"
    "373:MD:Moldova|382:ME:Montenegro|261:MG:Madagascar|692:MH:Marshall Islands|389:MK:Macedonia|"
    "223:ML:Mali|95:MM:Myanmar|976:MN:Mongolia|853:MO:Macau|1:MP:Northern Mariana Islands|"
    "596:MQ:Martinique|222:MR:Mauritania|1:MS:Montserrat|356:MT:Malta|230:MU:Mauritius|"
    "960:MV:Maldives|265:MW:Malawi|52:MX:Mexico|60:MY:Malaysia|258:MZ:Mozambique|264:NA:Namibia|"
    "687:NC:New Caledonia|227:NE:Niger|672:NF:Norfolk Island|234:NG:Nigeria|505:NI:Nicaragua|"
    "31:NL:Netherlands|47:NO:Norway|977:NP:Nepal|674:NR:Nauru|683:NU:Niue|64:NZ:New Zealand|"
    "968:OM:Oman|507:PA:Panama|51:PE:Peru|689:PF:French Polynesia|675:PG:Papua New Guinea|"
    "63:PH:Philippines|92:PK:Pakistan|48:PL:Poland|508:PM:Saint Pierre and Miquelon|1:PR:Puerto Rico|"
    "970:PS:Palestine|351:PT:Portugal|680:PW:Palau|595:PY:Paraguay|974:QA:Qatar|262:RE:Réunion|"
    "40:RO:Romania|381:RS:Serbia|7:RU:Russia|250:RW:Rwanda|966:SA:Saudi Arabia|"
    "677:SB:Solomon Islands|248:SC:Seychelles|249:SD:Sudan|46:SE:Sweden|65:SG:Singapore|"
    "290:SH:Saint Helena|386:SI:Slovenia|421:SK:Slovakia|232:SL:Sierra Leone|378:SM:San Marino|"
    "221:SN:Senegal|252:SO:Somalia|597:SR:Suriname|211:SS:South Sudan|239:ST:Sao Tome and Principe|"
    "503:SV:El Salvador|1:SX:Sint Maarten|963:SY:Syria|268:SZ:Swaziland|"
    "1:TC:Turks and Caicos Islands|235:TD:Chad|228:TG:Togo|66:TH:Thailand|992:TJ:Tajikistan|"
    "690:TK:Tokelau|670:TL:Timor-Leste|993:TM:Turkmenistan|216:TN:Tunisia|676:TO:Tonga|90:TR:Turkey|"
    "1:TT:Trinidad and Tobago|688:TV:Tuvalu|886:TW:Taiwan|255:TZ:Tanzania|380:UA:Ukraine|"
    "256:UG:Uganda|1:US:United States|598:UY:Uruguay|998:UZ:Uzbekistan|"
    "1:VC:Saint Vincent and the Grenadines|58:VE:Venezuela|1:VG:British Virgin Islands|"
    "1:VI:US Virgin Islands|84:VN:Vietnam|678:VU:Vanuatu|681:WF:Wallis and Futuna|685:WS:Samoa|"
    "383:XK:Kosovo|967:YE:Yemen|262:YT:Mayotte|27:ZA:South Africa|260:ZM:Zambia|263:ZW:Zimbabwe|";

// One grouping rule: when a text of this dial code reaches the given length, the mark goes in at
// the index. In each row the index is the length minus one, so the mark lands just before the
// character typed last. Lengths count the leading "+" and the marks put in earlier. For 86, "+861"
// (4) becomes "+86 1", "+86 1381" (8) becomes "+86 138 1", and "+86 138 12345" (13) becomes "+86
// 138 1234 5".
struct Separator {
    std::string_view dialCode;
    size_t length;  // the number text's length after the change
    char mark;
    size_t index;
};

// Numbers of China, the North American plan, Indonesia and Brazil are
// grouped as they are written there.
constexpr std::array<Separator, 12> kSeparators{{
    {"86", 4, ' ', 3},
    {"86", 8, ' ', 7},
    {"86", 13, ' ', 12},
    {"1", 3, ' ', 2},
    {"1", 7, '-', 6},
    {"1", 11, '-', 10},
    {"62", 4, ' ', 3},
    {"62", 8, '-', 7},
    {"62", 12, '-', 11},
    {"55", 4, ' ', 3},
    {"55", 7, ' ', 6},
    {"55", 12, '-', 11},
}};

// Inside the last bracket "\\" is a backslash, so the bracket admits "-", "\",
// "s", ".", "/" and digits, and no white space.
const std::regex& SendablePattern() {
    // Built on the first call and reused, as compiling a regex is costly. At least one digit is
    // required, so an empty number fails.
    static const std::regex pattern(R"(^[+]*[(]{0,1}[0-9]{1,4}[)]{0,1}[-\\s\\./0-9]*$)");
    return pattern;
}

// The cast matters where char is signed: there a byte of a multi-byte UTF-8 character is negative
// and would pass the comparison.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The view points at constant data and stays valid for the whole run.
std::string_view BuiltInCountryText() {
    return kCountries;
}

// Cuts one entry off the front per round. "376:AD:Andorra|" has its colons at 3 and 6, which gives
// dial code "376", ISO code "AD" and name "Andorra". The strings are copies, so the result does
// not depend on the text passed in.
std::vector<VerifyCodeRequestArgs> ParseCountries(std::string_view text) {
    std::vector<VerifyCodeRequestArgs> countries;
    while (!text.empty()) {
        const size_t end = text.find('|');
        const std::string_view entry = text.substr(0, end);
        // Two "|" in a row end the parsing, and entries after them are not read.
        if (entry.empty()) break;
        const size_t first = entry.find(':');
        // Without a first colon the search is not repeated: npos + 1 wraps to 0 and would start
        // again at the front.
        const size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
        // Only the first two colons split the entry, so a further one stays in the name.
        if (second != std::string_view::npos) {
            countries.push_back({std::string(entry.substr(0, first)),
                                 std::string(entry.substr(first + 1, second - first - 1)),
                                 std::string(entry.substr(second + 1))});
        }
        // The last entry may lack its "|". Without this break, end + 1 would wrap to 0, nothing
        // would be removed and the loop would never finish.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return countries;
}

// The match is exact, including case: "CN" finds China, "cn" finds nothing.
std::optional<VerifyCodeRequestArgs> FindCountry(const std::vector<VerifyCodeRequestArgs>& countries,
                                                 std::string_view isoCode) {
    const auto it = std::find_if(countries.begin(), countries.end(),
                                 [&](const VerifyCodeRequestArgs& c) { return c.isoCode == isoCode; });
    if (it == countries.end()) return std::nullopt;
    return *it;
}

// Tries each country in turn against the first one, two and three characters. For "+44 20" the
// text becomes "44 20", and "44" matches the United Kingdom, which stands before Guernsey, Isle Of
// Man and Jersey in the built-in list. Where countries share a dial code, list order therefore
// decides: a number starting with 1 gives Antigua.
std::optional<VerifyCodeRequestArgs> RecogniseCountry(const std::vector<VerifyCodeRequestArgs>& countries,
                                                      std::string_view numberText) {
    std::string withoutPlus(numberText);
    std::erase(withoutPlus, '+');
    const std::string_view digits = ZendricCore::StringUtil::Trim(withoutPlus);
    if (digits.empty()) return std::nullopt;
    for (const VerifyCodeRequestArgs& country : countries) {
        // Three characters are enough because no built-in dial code is longer. The size check
        // keeps a short number from being compared twice with the same text.
        for (size_t length = 1; length <= 3 && length <= digits.size(); ++length) {
            if (digits.substr(0, length) == country.dialCode) return country;
        }
    }
    return std::nullopt;
}

// The caller must pass the text as it stands in the input, with "+" and earlier marks, since the
// table counts them. It must also call this only when the text has grown, as the length alone
// cannot tell typing from deleting.
std::optional<std::string> WithSeparator(std::string_view numberText, std::string_view dialCode) {
    // A separator lands between digits; a text with other letters gets none.
    if (!IsAscii(numberText)) return std::nullopt;
    for (const Separator& s : kSeparators) {
        // No two rows share both dial code and length, so at most one mark is added per call. For
        // dial code 1, "+1 2025" has length 7 and becomes "+1 202-5".
        if (s.dialCode != dialCode || s.length != numberText.size()) continue;
        std::string text(numberText);
        // In each row the index is below the length just matched, so the position lies inside the
        // text.
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(s.index), s.mark);
        return text;
    }
    return std::nullopt;
}

// Spaces and dashes go wherever they stand, other white space only at the ends. A tab inside the
// number stays, and IsSendable then rejects it.
std::string CleanNumber(std::string_view numberText) {
    std::string text(numberText);
    std::erase_if(text, [](char c) { return c == ' ' || c == '-'; });
    return std::string(ZendricCore::StringUtil::Trim(text));
}

// The whole text must match, not just a part. In "+8613812345678" the "+" comes first, "8613"
// fills the group of up to four digits, and the last bracket takes the rest.
bool IsSendable(std::string_view cleanedNumber) {
    return std::regex_match(cleanedNumber.begin(), cleanedNumber.end(), SendablePattern());
}

// Use this for any log line that mentions a number, as SendGetVerifyCode does.
std::string ForLog(std::string_view number) {
    return ZendricPlugin::NativeTextLog::Masked(number);
}

}  // namespace ProjectApp::PhoneNumbers
