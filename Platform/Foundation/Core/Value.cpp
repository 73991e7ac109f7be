#include "Foundation/Core/Value.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>

namespace ns {

using Json = nlohmann::json;

namespace {

const Json& nullJSON() {
    static const Json value;
    return value;
}

// A number reduced to what equality and hashing need: an exact integer, or a double that is not one.
struct NumberKey {
    bool isInteger = false;
    __int128 integer = 0;
    double real = 0;
};

NumberKey numberKey(const Json& j) {
    NumberKey k;
    switch (j.type()) {
    case Json::value_t::boolean:
        k.isInteger = true;
        k.integer = j.get<bool>() ? 1 : 0;
        break;
    case Json::value_t::number_integer:
        k.isInteger = true;
        k.integer = j.get<std::int64_t>();
        break;
    case Json::value_t::number_unsigned:
        k.isInteger = true;
        k.integer = j.get<std::uint64_t>();
        break;
    default: {
        const double d = j.get<double>();
        // Every integral double below 2^64 in magnitude is an exact integer of the other kinds' range.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 18446744073709551616.0) {
            k.isInteger = true;
            k.integer = static_cast<__int128>(d);
        } else {
            k.real = d;
        }
    }
    }
    return k;
}

bool isNumberType(Json::value_t t) {
    return t == Json::value_t::boolean || t == Json::value_t::number_integer || t == Json::value_t::number_unsigned ||
           t == Json::value_t::number_float;
}

bool jsonEqual(const Json& a, const Json& b);

bool numbersEqual(const Json& a, const Json& b) {
    const NumberKey x = numberKey(a);
    const NumberKey y = numberKey(b);
    if (x.isInteger != y.isInteger) {
        return false;
    }
    if (x.isInteger) {
        return x.integer == y.integer;
    }
    return x.real == y.real || (std::isnan(x.real) && std::isnan(y.real));
}

bool jsonEqual(const Json& a, const Json& b) {
    if (isNumberType(a.type()) && isNumberType(b.type())) {
        return numbersEqual(a, b);
    }
    if (a.type() != b.type()) {
        return false;
    }
    switch (a.type()) {
    case Json::value_t::array: {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!jsonEqual(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    case Json::value_t::object: {
        if (a.size() != b.size()) {
            return false;
        }
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key() || !jsonEqual(ia.value(), ib.value())) {
                return false;
            }
        }
        return true;
    }
    default:
        return a == b;
    }
}

std::size_t combine(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t jsonHash(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return 0x6e756c6cULL;
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: {
        const NumberKey k = numberKey(j);
        if (k.isInteger) {
            const auto u = static_cast<unsigned __int128>(k.integer);
            return combine(std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(u)),
                           static_cast<std::size_t>(u >> 64));
        }
        return std::isnan(k.real) ? 0x6e616eULL : std::hash<double>{}(k.real);
    }
    case Json::value_t::string:
        return std::hash<std::string>{}(j.get_ref<const std::string&>());
    case Json::value_t::array: {
        std::size_t h = 0x617272ULL;
        for (const auto& e : j) {
            h = combine(h, jsonHash(e));
        }
        return h;
    }
    case Json::value_t::object: {
        std::size_t h = 0x6f626aULL;
        for (auto it = j.begin(); it != j.end(); ++it) {
            h = combine(h, std::hash<std::string>{}(it.key()));
            h = combine(h, jsonHash(it.value()));
        }
        return h;
    }
    default:
        return 0;
    }
}

std::string scalarText(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "<null>";
    case Json::value_t::boolean:
        return j.get<bool>() ? "1" : "0";
    case Json::value_t::number_integer:
        return numberDescription(static_cast<long long>(j.get<std::int64_t>()));
    case Json::value_t::number_unsigned:
        return numberDescription(static_cast<unsigned long long>(j.get<std::uint64_t>()));
    case Json::value_t::number_float:
        return numberDescription(j.get<double>());
    case Json::value_t::string:
        return j.get_ref<const std::string&>();
    default:
        return {};
    }
}

// Inside collections, texts print bare only when they are plain ASCII letters and digits.
bool needsQuotes(const std::string& s) {
    if (s.empty()) {
        return true;
    }
    for (unsigned char c : s) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) {
            return true;
        }
    }
    return false;
}

std::string quoted(const std::string& s) {
    if (!needsQuotes(s)) {
        return s;
    }
    std::string out = "\"";
    for (char16_t u : text::toUTF16(s)) {
        if (u == '"') {
            out += "\\\"";
        } else if (u == '\\') {
            out += "\\\\";
        } else if (u == '\n') {
            out += "\\n";
        } else if (u == '\t') {
            out += "\\t";
        } else if (u == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u > 0x7e) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\U%04x", static_cast<unsigned>(u));
            out += buffer;
        } else {
            out += static_cast<char>(u);
        }
    }
    out += '"';
    return out;
}

void describe(const Json& j, int level, std::string& out) {
    const std::string pad(static_cast<std::size_t>(level) * 4, ' ');
    const std::string inner(static_cast<std::size_t>(level + 1) * 4, ' ');
    if (j.is_array()) {
        out += pad + "(\n";
        bool first = true;
        for (const auto& e : j) {
            if (!first) {
                out += ",\n";
            }
            first = false;
            out += inner;
            describe(e, level + 1, out);
        }
        if (!j.empty()) {
            out += "\n";
        }
        out += pad + ")";
    } else if (j.is_object()) {
        out += pad + "{\n";
        for (auto it = j.begin(); it != j.end(); ++it) {
            out += inner + quoted(it.key()) + " = ";
            describe(it.value(), level + 1, out);
            out += ";\n";
        }
        out += pad + "}";
    } else if (level == 0) {
        out += scalarText(j);
    } else {
        // Inside a collection every scalar prints through the same quoting ("1.5", "-3", "<null>").
        out += quoted(scalarText(j));
    }
}

} // namespace

Value::Value(bool v) : node_(std::make_shared<const Json>(v)) {}
Value::Value(long long v, int) : node_(std::make_shared<const Json>(static_cast<std::int64_t>(v))) {}
Value::Value(unsigned long long v, int) : node_(std::make_shared<const Json>(static_cast<std::uint64_t>(v))) {}
Value::Value(double v) : node_(std::make_shared<const Json>(v)) {}
Value::Value(const char* v) : node_(v ? std::make_shared<const Json>(std::string(v)) : nullptr) {}
Value::Value(std::string_view v) : node_(std::make_shared<const Json>(std::string(v))) {}
Value::Value(std::string&& v) : node_(std::make_shared<const Json>(std::move(v))) {}
Value::Value(std::vector<Value> elements) {
    auto a = std::make_shared<Json>(Json::array());
    a->get_ref<Json::array_t&>().reserve(elements.size());
    for (auto& e : elements) {
        a->push_back(e.json());
    }
    node_ = std::move(a);
}

Value Value::array(std::initializer_list<Value> elements) {
    return Value(std::vector<Value>(elements));
}

Value Value::object() {
    return Value(std::make_shared<const Json>(Json::object()));
}

Value Value::object(std::initializer_list<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Json>(Json::object());
    for (const auto& [key, value] : members) {
        (*o)[key] = value.json();
    }
    return Value(std::shared_ptr<const Json>(std::move(o)));
}

Value Value::fromJSON(const Json& j) {
    return j.is_null() ? Value() : Value(std::make_shared<const Json>(j));
}

Value Value::fromJSON(Json&& j) {
    return j.is_null() ? Value() : Value(std::make_shared<const Json>(std::move(j)));
}

std::optional<Value> Value::parseJSON(std::string_view text, bool allowFragments, std::string* failureReason) {
    try {
        Json parsed = Json::parse(text.begin(), text.end());
        if (!allowFragments && !parsed.is_object() && !parsed.is_array()) {
            if (failureReason) {
                *failureReason = "JSON text did not start with array or object and option to allow fragments not set.";
            }
            return std::nullopt;
        }
        return fromJSON(std::move(parsed));
    } catch (const Json::exception& e) {
        if (failureReason) {
            *failureReason = e.what();
        }
        return std::nullopt;
    }
}

std::string Value::jsonString(bool prettyPrinted) const {
    return json().dump(prettyPrinted ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Value::Type Value::type() const {
    if (!node_) {
        return Type::Null;
    }
    switch (node_->type()) {
    case Json::value_t::boolean:
        return Type::Bool;
    case Json::value_t::number_integer:
        return Type::Integer;
    case Json::value_t::number_unsigned:
        return Type::Unsigned;
    case Json::value_t::number_float:
        return Type::Double;
    case Json::value_t::string:
        return Type::String;
    case Json::value_t::array:
        return Type::Array;
    case Json::value_t::object:
        return Type::Object;
    default:
        return Type::Null;
    }
}

bool Value::isNumber() const {
    return node_ && isNumberType(node_->type());
}

std::optional<bool> Value::asBool() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    if (node_->is_boolean()) {
        return node_->get<bool>();
    }
    return doubleValue() != 0;
}

std::optional<long long> Value::asInteger() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    switch (node_->type()) {
    case Json::value_t::boolean:
        return node_->get<bool>() ? 1 : 0;
    case Json::value_t::number_integer:
        return node_->get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto u = node_->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            return std::nullopt;
        }
        return static_cast<long long>(u);
    }
    default: {
        const double d = node_->get<double>();
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) {
            return std::nullopt;
        }
        return static_cast<long long>(d);
    }
    }
}

std::optional<unsigned long long> Value::asUnsigned() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    if (node_->is_number_unsigned()) {
        return node_->get<std::uint64_t>();
    }
    if (node_->is_number_float()) {
        const double d = node_->get<double>();
        if (!std::isfinite(d) || d < 0 || d >= 18446744073709551616.0) {
            return std::nullopt;
        }
        return static_cast<unsigned long long>(d);
    }
    auto i = asInteger();
    if (!i || *i < 0) {
        return std::nullopt;
    }
    return static_cast<unsigned long long>(*i);
}

std::optional<double> Value::asDouble() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    if (node_->is_boolean()) {
        return node_->get<bool>() ? 1.0 : 0.0;
    }
    return node_->get<double>();
}

std::optional<std::string> Value::asString() const {
    if (!isString()) {
        return std::nullopt;
    }
    return node_->get_ref<const std::string&>();
}

bool Value::boolValue() const {
    if (isString()) {
        return text::boolValue(stringValue());
    }
    return asBool().value_or(false);
}

long long Value::integerValue() const {
    if (isString()) {
        return text::longLongValue(stringValue());
    }
    if (isDouble()) {
        // Number boxes truncate and saturate.
        const double d = node_->get<double>();
        if (std::isnan(d)) {
            return 0;
        }
        if (d >= 9223372036854775807.0) {
            return std::numeric_limits<long long>::max();
        }
        if (d <= -9223372036854775808.0) {
            return std::numeric_limits<long long>::min();
        }
        return static_cast<long long>(d);
    }
    if (type() == Type::Unsigned) {
        return static_cast<long long>(node_->get<std::uint64_t>());
    }
    return asInteger().value_or(0);
}

unsigned long long Value::unsignedValue() const {
    if (type() == Type::Unsigned) {
        return node_->get<std::uint64_t>();
    }
    return static_cast<unsigned long long>(integerValue());
}

double Value::doubleValue() const {
    if (isString()) {
        return text::doubleValue(stringValue());
    }
    return asDouble().value_or(0.0);
}

const std::string& Value::stringValue() const {
    static const std::string empty;
    return isString() ? node_->get_ref<const std::string&>() : empty;
}

std::size_t Value::size() const {
    if (!node_ || !(node_->is_array() || node_->is_object())) {
        return 0;
    }
    return node_->size();
}

Value Value::operator[](std::string_view key) const {
    if (!node_ || !node_->is_object()) {
        return Value();
    }
    auto it = node_->find(key);
    if (it == node_->end() || it->is_null()) {
        return Value();
    }
    return Value(std::shared_ptr<const Json>(node_, &*it));
}

bool Value::contains(std::string_view key) const {
    return node_ && node_->is_object() && node_->find(key) != node_->end();
}

std::optional<Value> Value::find(std::string_view key) const {
    // One lookup: model initialisers call this for every key they read.
    if (!node_ || !node_->is_object()) {
        return std::nullopt;
    }
    auto it = node_->find(key);
    if (it == node_->end()) {
        return std::nullopt;
    }
    if (it->is_null()) {
        return Value();
    }
    return Value(std::shared_ptr<const Json>(node_, &*it));
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (node_ && node_->is_object()) {
        out.reserve(node_->size());
        for (auto it = node_->begin(); it != node_->end(); ++it) {
            out.push_back(it.key());
        }
    }
    return out;
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    std::vector<std::pair<std::string, Value>> out;
    if (node_ && node_->is_object()) {
        out.reserve(node_->size());
        for (auto it = node_->begin(); it != node_->end(); ++it) {
            out.emplace_back(it.key(), it->is_null() ? Value() : Value(std::shared_ptr<const Json>(node_, &*it)));
        }
    }
    return out;
}

Value Value::at(std::size_t index) const {
    if (!node_ || !node_->is_array() || index >= node_->size()) {
        return Value();
    }
    const Json& e = (*node_)[index];
    return e.is_null() ? Value() : Value(std::shared_ptr<const Json>(node_, &e));
}

std::vector<Value> Value::elements() const {
    std::vector<Value> out;
    if (node_ && node_->is_array()) {
        out.reserve(node_->size());
        for (const auto& e : *node_) {
            out.push_back(e.is_null() ? Value() : Value(std::shared_ptr<const Json>(node_, &e)));
        }
    }
    return out;
}

Json& Value::mutableNode() {
    if (!node_) {
        node_ = std::make_shared<const Json>();
    } else if (node_.use_count() > 1) {
        node_ = std::make_shared<const Json>(*node_);
    }
    // Only this value refers to the tree now, and it was made non-const.
    return const_cast<Json&>(*node_);
}

void Value::set(std::string_view key, Value value) {
    Json& n = mutableNode();
    if (!n.is_object()) {
        n = Json::object();
    }
    n[std::string(key)] = value.json();
}

bool Value::remove(std::string_view key) {
    if (!contains(key)) {
        return false;
    }
    Json& n = mutableNode();
    n.erase(n.find(key));
    return true;
}

void Value::append(Value value) {
    Json& n = mutableNode();
    if (!n.is_array()) {
        n = Json::array();
    }
    n.push_back(value.json());
}

const nlohmann::json& Value::json() const {
    return node_ ? *node_ : nullJSON();
}

nlohmann::json Value::toJSON() const {
    return json();
}

bool Value::isEqual(const Value& other) const {
    if (node_ == other.node_) {
        return true;
    }
    return jsonEqual(json(), other.json());
}

std::size_t Value::hash() const {
    return jsonHash(json());
}

ComparisonResult Value::compare(const Value& other) const {
    const nlohmann::json& a = json();
    const nlohmann::json& b = other.json();
    if (isNumberType(a.type()) && isNumberType(b.type())) {
        const NumberKey x = numberKey(a);
        const NumberKey y = numberKey(b);
        if (x.isInteger && y.isInteger) {
            return compareValues(x.integer, y.integer);
        }
        const long double dx = x.isInteger ? static_cast<long double>(x.integer) : x.real;
        const long double dy = y.isInteger ? static_cast<long double>(y.integer) : y.real;
        return compareValues(dx, dy);
    }
    if (a.is_string() && b.is_string()) {
        const int c = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
        return c < 0 ? NSOrderedAscending : c > 0 ? NSOrderedDescending : NSOrderedSame;
    }
    return compareValues(static_cast<int>(type()), static_cast<int>(other.type()));
}

std::string Value::description() const {
    std::string out;
    describe(json(), 0, out);
    return out;
}

std::string Value::descriptionOfScalar() const {
    const nlohmann::json& j = json();
    if (j.is_array() || j.is_object()) {
        return description();
    }
    return scalarText(j);
}

} // namespace ns
