#include "tariff/iniutil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>
#include "platform/core/cp1252.h"
#include "platform/core/profile.h"

namespace qb {

std::string IniFileName;
char ItemSeparator = ',';

namespace {

// Buffer sizes of the old reads, terminating zero included.
constexpr int kValueBuffer = 32;   // one integer, boolean or float
constexpr int kRectBuffer = 256;   // a rectangle
constexpr int kListBuffer = 32764; // a whole list value
constexpr std::size_t kItemMax = 255;

IniWriteFailureHandler failureHandler;
bool failureReported = false;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '-' || c == '+'; }

std::string readValue(const std::string &section, const std::string &key, int size)
{
    std::string value;
    GetPrivateProfileString(section, key, "", value, size, IniFileName);
    return value;
}

// The first failed write of a run, single or a batch's commit, is reported.
void reportFailure(const std::string &reason)
{
    if (failureReported)
        return;
    failureReported = true;
    if (failureHandler)
        failureHandler(IniFileName, reason);
}

bool writeValue(const std::string &section, const std::string &key, const std::string &value)
{
    if (IniFileName.empty())
        return false;
    std::string reason;
    if (WritePrivateProfileString(section, key, value, IniFileName, &reason))
        return true;
    reportFailure(reason);
    return false;
}

// Decimal reading of a whole text: blanks, an optional sign, digits, nothing
// else, within the signed 32-bit range; anything else reads as 0.
int32_t decimalValue(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return 0;
    int64_t v = 0;
    for (char c : s) {
        if (!isDigit(c))
            return 0;
        v = v * 10 + (c - '0');
        if (v > int64_t{1} << 31)
            return 0;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(v);
}

// Everything before the first digit or sign dropped: "  12 Uhr" gives "12 Uhr".
std::string_view TrimToNumber(std::string_view s)
{
    std::size_t start = 0;
    while (start < s.size() && !isNumberChar(s[start]))
        ++start;
    return s.substr(start);
}

// Cut before the first character that is no digit or sign: "12 Uhr" gives "12".
std::string_view CutAfterNumber(std::string_view s)
{
    std::size_t end = 0;
    while (end < s.size() && isNumberChar(s[end]))
        ++end;
    return s.substr(0, end);
}

// The number in a text such as "  12 Uhr".
int32_t extractNumber(std::string_view s) { return decimalValue(CutAfterNumber(TrimToNumber(s))); }

int16_t low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// The true and false words match at the start of the value, letters a-z in
// either case; "Jawohl" is true, "N" or "0" neither.
bool startsWithWord(std::string_view value, std::string_view word)
{
    if (value.size() < word.size())
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; };
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(value[i]) != lower(word[i]))
            return false;
    return true;
}

bool boolValue(std::string_view value, const std::string &falseWord, const std::string &trueWord,
               bool defaultValue)
{
    if (value.empty())
        return defaultValue;
    if (startsWithWord(value, falseWord))
        return false;
    if (startsWithWord(value, trueWord))
        return true;
    return defaultValue;
}

// A float as the whole text: blanks, an optional sign, digits with an optional
// "." and an optional exponent. Anything else, "24,6" among it, reads as 0.
long double floatValue(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    std::size_t i = 0;
    auto sign = [&] {
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
    };
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return i - from;
    };
    sign();
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        sign();
        if (digits() == 0)
            return 0;
    }
    if (i != s.size())
        return 0;

    std::string text(s);
    if (text.front() == '+')
        text.erase(0, 1);
    long double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        return 0;
    return v;
}

// One item of a list value, at most 255 characters. The items of one list
// operation are its ItemList, in their order; the list lives only while the
// operation runs, so no list state survives it.
struct TItemNode {
    std::string Text;
};
using ItemList = std::vector<TItemNode>;

// The items of a list value: two separators in a row enclose an empty item,
// a final separator is followed by none, an empty value has no items.
ItemList SplitItemList(std::string_view value)
{
    ItemList items;
    std::size_t pos = 0;
    while (pos < value.size()) {
        std::size_t next = value.find(ItemSeparator, pos);
        if (next == std::string_view::npos)
            next = value.size();
        items.push_back({utf8Left(value.substr(pos, next - pos), kItemMax)});
        pos = next + 1;
    }
    return items;
}

ItemList SplitItemList(const std::string &section, const std::string &key)
{
    return SplitItemList(readValue(section, key, kListBuffer));
}

// The item with the given index, or nullptr when the list is shorter.
const TItemNode *GetListItem(const ItemList &items, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

// Sets the item with the given index, empty items filling the gap up to it.
void SetListItem(ItemList &items, int index, const std::string &text)
{
    if (items.size() <= static_cast<std::size_t>(index))
        items.resize(static_cast<std::size_t>(index) + 1);
    items[static_cast<std::size_t>(index)].Text = utf8Left(text, kItemMax);
}

// Joins the items, each followed by the separator, within the old buffer's
// room count: it starts at the buffer size and shrinks by each item's length
// plus 2, and the joined text never grows past it. The system's lists stay
// far below that; a list of more than some 16000 characters loses its tail.
std::string JoinItemList(const ItemList &items)
{
    std::string out;
    std::size_t length = 0; // characters in out
    long room = kListBuffer;
    for (const TItemNode &node : items) {
        const std::string &item = node.Text;
        if (room < 1)
            break;
        const std::size_t itemLength = utf8Length(item);
        const std::size_t fits = length < static_cast<std::size_t>(room)
                                     ? static_cast<std::size_t>(room) - length
                                     : 0;
        const std::size_t taken = std::min(itemLength, fits);
        out += utf8Left(item, taken);
        length += taken;
        if (length + 1 <= static_cast<std::size_t>(room)) {
            out += ItemSeparator;
            ++length;
        }
        room -= static_cast<long>(itemLength) + 2;
    }
    return out;
}

bool itemRead(const std::string &section, const std::string &key, int index, std::string &item)
{
    if (IniFileName.empty() || index < 0)
        return false;
    const ItemList items = SplitItemList(section, key);
    const TItemNode *node = GetListItem(items, index);
    if (!node)
        return false;
    item = node->Text;
    return true;
}

bool itemWrite(const std::string &section, const std::string &key, int index,
               const std::string &text)
{
    if (IniFileName.empty() || index < 0)
        return false;
    ItemList items = SplitItemList(section, key);
    SetListItem(items, index, text);
    return writeValue(section, key, JoinItemList(items));
}

std::string boolText(const std::string &falseWord, const std::string &trueWord, bool value)
{
    return value ? trueWord : falseWord;
}

} // namespace

std::string IniFloatText(long double value)
{
    if (std::isnan(value))
        return " NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : " INF";
    if (value == 0)
        value = 0; // no "-0"
    // 15 significant digits, rounded from the exact value; the carry of
    // 9.99999999999999950 gives 1.00000000000000E+0001 by itself.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    const char expSign = text[e + 1];
    std::string_view expDigits = text.substr(e + 2);
    std::string out;
    if (mantissa.front() == '-')
        mantissa.remove_prefix(1), out += '-';
    else
        out += ' ';
    out.append(mantissa);
    out += 'E';
    out += expSign;
    out.append(expDigits.size() < 4 ? 4 - expDigits.size() : 0, '0');
    out.append(expDigits);
    return out;
}

void IniSetFileName(const std::string &name) { IniFileName = name; }

int IniReadString(const std::string &section, const std::string &key,
                  const std::string &defaultValue, std::string &dest, int size)
{
    if (IniFileName.empty())
        return 0;
    return GetPrivateProfileString(section, key, defaultValue, dest, size, IniFileName);
}

int16_t IniReadInteger(const std::string &section, const std::string &key, int16_t defaultValue)
{
    if (IniFileName.empty())
        return defaultValue;
    const std::string value = readValue(section, key, kValueBuffer);
    return value.empty() ? defaultValue : low16(extractNumber(value));
}

int32_t IniReadLongint(const std::string &section, const std::string &key, int32_t defaultValue)
{
    if (IniFileName.empty())
        return defaultValue;
    const std::string value = readValue(section, key, kValueBuffer);
    return value.empty() ? defaultValue : extractNumber(value);
}

bool IniReadBool(const std::string &section, const std::string &key, const std::string &falseWord,
                 const std::string &trueWord, bool defaultValue)
{
    if (IniFileName.empty())
        return defaultValue;
    return boolValue(readValue(section, key, kValueBuffer), falseWord, trueWord, defaultValue);
}

long double IniReadFloat(const std::string &section, const std::string &key,
                         long double defaultValue)
{
    if (IniFileName.empty())
        return defaultValue;
    const std::string value = readValue(section, key, kValueBuffer);
    return value.empty() ? defaultValue : floatValue(value);
}

bool IniWriteString(const std::string &section, const std::string &key, const std::string &value)
{
    return writeValue(section, key, value);
}

bool IniWriteInteger(const std::string &section, const std::string &key, int16_t value)
{
    return writeValue(section, key, std::to_string(value));
}

bool IniWriteLongint(const std::string &section, const std::string &key, int32_t value)
{
    return writeValue(section, key, std::to_string(value));
}

bool IniWriteBool(const std::string &section, const std::string &key, const std::string &falseWord,
                  const std::string &trueWord, bool value)
{
    return writeValue(section, key, boolText(falseWord, trueWord, value));
}

bool IniWriteFloat(const std::string &section, const std::string &key, long double value)
{
    return writeValue(section, key, IniFloatText(value));
}

int IniReadItemString(const std::string &section, const std::string &key, int index,
                      const std::string &defaultValue, std::string &dest, int maxLen)
{
    if (IniFileName.empty())
        return 0;
    std::string item;
    const bool present = itemRead(section, key, index, item);
    dest = utf8Left(present ? item : defaultValue, maxLen > 0 ? static_cast<std::size_t>(maxLen) : 0);
    return static_cast<int>(utf8Length(dest));
}

int16_t IniReadItemInteger(const std::string &section, const std::string &key, int index,
                           int16_t defaultValue)
{
    std::string item;
    return itemRead(section, key, index, item) ? low16(extractNumber(item)) : defaultValue;
}

int32_t IniReadItemLongint(const std::string &section, const std::string &key, int index,
                           int32_t defaultValue)
{
    std::string item;
    return itemRead(section, key, index, item) ? extractNumber(item) : defaultValue;
}

bool IniReadItemBool(const std::string &section, const std::string &key,
                     const std::string &falseWord, const std::string &trueWord, int index,
                     bool defaultValue)
{
    std::string item;
    if (!itemRead(section, key, index, item))
        return defaultValue;
    return boolValue(item, falseWord, trueWord, defaultValue);
}

long double IniReadItemFloat(const std::string &section, const std::string &key, int index,
                             long double defaultValue)
{
    std::string item;
    return itemRead(section, key, index, item) ? floatValue(item) : defaultValue;
}

bool IniWriteItemString(const std::string &section, const std::string &key, int index,
                        const std::string &value)
{
    return itemWrite(section, key, index, value);
}

bool IniWriteItemInteger(const std::string &section, const std::string &key, int index,
                         int16_t value)
{
    return itemWrite(section, key, index, std::to_string(value));
}

bool IniWriteItemLongint(const std::string &section, const std::string &key, int index,
                         int32_t value)
{
    return itemWrite(section, key, index, std::to_string(value));
}

bool IniWriteItemBool(const std::string &section, const std::string &key,
                      const std::string &falseWord, const std::string &trueWord, int index,
                      bool value)
{
    return itemWrite(section, key, index, boolText(falseWord, trueWord, value));
}

bool IniWriteItemFloat(const std::string &section, const std::string &key, int index,
                       long double value)
{
    return itemWrite(section, key, index, IniFloatText(value));
}

bool IniWriteRect(const std::string &section, const std::string &key, const IniRect &rect)
{
    const std::string sep(1, ItemSeparator);
    return writeValue(section, key,
                      std::to_string(rect.Left) + sep + std::to_string(rect.Top) + sep +
                          std::to_string(rect.Right) + sep + std::to_string(rect.Bottom));
}

bool IniReadRect(const std::string &section, const std::string &key, IniRect &rect)
{
    if (IniFileName.empty())
        return false;
    const std::string value = readValue(section, key, kRectBuffer);
    if (value.empty())
        return false;
    const ItemList items = SplitItemList(value);
    auto number = [&](int i) -> int16_t {
        const TItemNode *node = GetListItem(items, i);
        return node ? low16(extractNumber(node->Text)) : int16_t{0};
    };
    rect.Left = number(0);
    rect.Top = number(1);
    rect.Right = number(2);
    rect.Bottom = number(3);
    return true;
}

IniBatch::~IniBatch()
{
    try {
        std::string reason;
        if (!batch_.commit(&reason))
            reportFailure(reason);
    } catch (...) {
        // out of memory, or the handler failed: a destructor lets nothing out
    }
}

void setIniWriteFailureHandler(IniWriteFailureHandler handler)
{
    failureHandler = std::move(handler);
}

std::string iniWriteFailureText(const std::string &path, const std::string &reason)
{
    return "Die Einstellungen konnten nicht in der Datei " + path + " gespeichert werden: " + reason;
}

void resetIniutil()
{
    IniFileName.clear();
    ItemSeparator = ',';
    failureHandler = {};
    failureReported = false;
}

} // namespace qb
