/*
 * Reads, checks and writes saved filter schemes: a header line with a version, then "label=value"
 * lines for a name, a lottery code, a play title and the condition boxes. scheme_keys is the one
 * table linking each box key to its file label, so scheme_file_text writes from it and
 * parse_scheme_file maps labels back through it. Parsing first checks each line, then finds the
 * play among check_plays for the lottery, then refuses boxes that play lacks, and last runs
 * read_conditions. A scheme that parses therefore also reads as BetConditions.
 */
#include "tools/filter_scheme.h"

#include "tools/condition_fields.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Each scheme file's first line begins with this, then a space and kSchemeVersion; the parser
// refuses any file without it.
const QString kHeader = QStringLiteral("Qimora条件方案");

// An absent key and a blank box both give an empty string, which the readers here take as no
// condition; trimming makes padded box text read like the bare text.
QString field(const ConditionFields &fields, const QString &key)
{
    const auto it = fields.find(key);
    return it == fields.end() ? QString() : it->second.trimmed();
}

// "a:b" with a + b = k: a, the count of the first kind.
Result<std::optional<int>> readRatio(const QString &text, int k, const QString &what)
{
    // An empty box sets no condition, shown as an empty optional rather than a failure.
    if (text.isEmpty())
        return std::optional<int>();
    const QStringList parts = text.split(u':');
    bool okA = false, okB = false;
    const int a = parts.size() == 2 ? parts[0].toInt(&okA) : 0;
    const int b = parts.size() == 2 ? parts[1].toInt(&okB) : 0;
    // With k = 3, "2:1" gives 2, while "2:2" (sum not k), "3" (one part) and "-1:4" (negative) are
    // refused.
    if (!okA || !okB || a < 0 || b < 0 || a + b != k)
        return failure(Failure::Kind::Unreadable, QStringLiteral("%1只能是合计%2个的比，如%2:0").arg(what).arg(k));
    return std::optional(a);
}

bool formsApply(const BetShape &shape)
{
    // Only three-digit plays offer the 豹子/组三/组六 boxes; both keyApplies and read_conditions consult
    // this.
    return shape.kind == ShapeKind::Digits && shape.k == 3;
}

// Whether the play has the box at all: positions past its own, forms
// other than on three digits.
bool keyApplies(const BetShape &shape, const QString &key)
{
    for (const QString &stem : {QStringLiteral("positionDans"), QStringLiteral("positionKills")}) {
        // The number after the stem is the one-based position, as scheme_keys builds it, so
        // "positionKills4" applies only to a play with four or more positions.
        if (key.startsWith(stem))
            return key.sliced(stem.size()).toInt() <= shape.positions();
    }
    if (key.startsWith(u"form"))
        return formsApply(shape);
    return true;
}

} // namespace

const std::vector<SchemeKey> &scheme_keys()
{
    // Built once on first call; its order is the order scheme_file_text writes the lines in.
    static const std::vector<SchemeKey> keys = [] {
        std::vector<SchemeKey> k{
            {QStringLiteral("sumFrom"), QStringLiteral("和值最小")},
            {QStringLiteral("sumTo"), QStringLiteral("和值最大")},
            {QStringLiteral("spanFrom"), QStringLiteral("跨度最小")},
            {QStringLiteral("spanTo"), QStringLiteral("跨度最大")},
            {QStringLiteral("oddEven"), QStringLiteral("奇偶比")},
            {QStringLiteral("bigSmall"), QStringLiteral("大小比")},
            {QStringLiteral("route"), QStringLiteral("012路")},
            {QStringLiteral("dans"), QStringLiteral("胆码")},
            {QStringLiteral("kills"), QStringLiteral("杀号")},
        };
        // Every position up to kMaxPositions gets its pair of boxes whatever the play; keyApplies
        // later refuses those past a play's own positions.
        for (int i = 1; i <= kMaxPositions; ++i) {
            k.push_back({QStringLiteral("positionDans%1").arg(i), QStringLiteral("第%1位定位胆").arg(i)});
            k.push_back({QStringLiteral("positionKills%1").arg(i), QStringLiteral("第%1位定位杀号").arg(i)});
        }
        k.push_back({QStringLiteral("form0"), QStringLiteral("豹子")});
        k.push_back({QStringLiteral("form1"), QStringLiteral("组三")});
        k.push_back({QStringLiteral("form2"), QStringLiteral("组六")});
        k.push_back({QStringLiteral("noConsecutive"), QStringLiteral("不含连号")});
        k.push_back({QStringLiteral("atLeast"), QStringLiteral("至少满足条件数")});
        return k;
    }();
    return keys;
}

Result<BetConditions> read_conditions(const BetShape &shape, const ConditionFields &fields)
{
    // The parts are read in turn and the first failure is returned, so a later box's error shows
    // only once the earlier boxes read.
    BetConditions c;
    const auto sum = read_range_fields(field(fields, QStringLiteral("sumFrom")), field(fields, QStringLiteral("sumTo")),
                                       u"和值", sum_range(shape));
    if (!sum)
        return sum.failure();
    c.sum = *sum;
    const auto span = read_range_fields(field(fields, QStringLiteral("spanFrom")),
                                        field(fields, QStringLiteral("spanTo")), u"跨度", span_range(shape));
    if (!span)
        return span.failure();
    c.span = *span;
    const int k = shape.k;
    const auto odd = readRatio(field(fields, QStringLiteral("oddEven")), k, QStringLiteral("奇偶比"));
    if (!odd)
        return odd.failure();
    c.odd = *odd;
    const auto big = readRatio(field(fields, QStringLiteral("bigSmall")), k, QStringLiteral("大小比"));
    if (!big)
        return big.failure();
    c.big = *big;
    const int positions = shape.positions();
    const auto route = parse_route(field(fields, QStringLiteral("route")), positions);
    if (!route)
        return failure(Failure::Kind::Unreadable, QStringLiteral("012路请按位填写%1个字符：0、1、2或*").arg(positions));
    c.route = *route;
    // The number boxes in the order they are checked, each with the mask it fills.
    struct NumberBox {
        QString key;
        QString what;
        std::uint32_t *mask;
    };
    std::vector<NumberBox> boxes{{QStringLiteral("dans"), QStringLiteral("胆码"), &c.anyDans},
                                 {QStringLiteral("kills"), QStringLiteral("杀号"), &c.anyKills}};
    // Only the play's own positions are read; boxes past them in fields are ignored here, which is
    // why parse_scheme_file refuses them beforehand.
    for (int i = 0; i < positions; ++i) {
        boxes.push_back({QStringLiteral("positionDans%1").arg(i + 1), QStringLiteral("第%1位定位胆").arg(i + 1),
                         &c.positionDans[std::size_t(i)]});
        boxes.push_back({QStringLiteral("positionKills%1").arg(i + 1), QStringLiteral("第%1位定位杀号").arg(i + 1),
                         &c.positionKills[std::size_t(i)]});
    }
    // 冠亚和's numbers are its sums; the boxes take the draw's numbers.
    BetShape numbers = shape;
    // For a Sum shape the boxes are read against the range 3 to 19 rather than the shape's own
    // bounds.
    if (shape.kind == ShapeKind::Sum) {
        numbers.low = 3;
        numbers.high = 19;
    }
    for (const NumberBox &b : boxes) {
        const Result<std::uint32_t> mask = read_number_field(numbers, field(fields, b.key), b.what);
        if (!mask)
            return mask.failure();
        *b.mask = *mask;
    }
    if (formsApply(shape)) {
        // form0, form1 and form2 map in this order to FormLeopard, FormPair and FormSix, matching
        // the labels 豹子, 组三 and 组六 in scheme_keys.
        const SscForm bits[] = {FormLeopard, FormPair, FormSix};
        for (int i = 0; i < 3; ++i) {
            // Only "1" ticks a form; "0" or any other text leaves its bit clear.
            if (field(fields, QStringLiteral("form%1").arg(i)) == u"1")
                c.forms |= bits[i];
        }
    }
    c.noConsecutive = field(fields, QStringLiteral("noConsecutive")) == u"1";
    const QString atLeast = field(fields, QStringLiteral("atLeast"));
    // A blank box keeps the BetConditions default; "2" sets 2, while "-1" or text that is not a
    // number is refused.
    if (!atLeast.isEmpty()) {
        bool ok = false;
        c.atLeast = atLeast.toInt(&ok);
        if (!ok || c.atLeast < 0)
            return failure(Failure::Kind::Unreadable, QStringLiteral("容错的条件数请填0或正整数"));
    }
    return c;
}

Outcome check_scheme_name(const QString &name)
{
    // The name sits on one "名称=" line and the parser trims values, so a line break would split the
    // line and edge spaces would not survive a save and reload. The size counts UTF-16 units.
    if (name.trimmed().isEmpty())
        return failure(Failure::Kind::Unreadable, QStringLiteral("请先填写方案名称"));
    if (name.contains(u'\n') || name.contains(u'\r') || name != name.trimmed())
        return failure(Failure::Kind::Unreadable, QStringLiteral("方案名称不能换行，首尾不能有空格"));
    if (name.size() > 40)
        return failure(Failure::Kind::Unreadable, QStringLiteral("方案名称最多40个字"));
    return {};
}

QString scheme_file_text(const FilterScheme &scheme)
{
    const QString crlf = QStringLiteral("\r\n");
    // Lines end in CR LF; the parser trims each line, so it reads LF-only files as well.
    QString out = kHeader + u' ' + QString::number(kSchemeVersion) + crlf;
    out += QStringLiteral("名称=") + scheme.name + crlf;
    if (scheme.play) {
        out += QStringLiteral("彩种=") +
               (scheme.play->shape.lottery == Lottery::Ssc     ? QStringLiteral("ssc")
                : scheme.play->shape.lottery == Lottery::C11x5 ? QStringLiteral("11x5")
                                                               : QStringLiteral("pk10")) +
               crlf;
        out += QStringLiteral("玩法=") + scheme.play->title.toString() + crlf;
    }
    for (const SchemeKey &k : scheme_keys()) {
        const QString value = field(scheme.fields, k.key);
        const bool flag = k.key.startsWith(u"form") || k.key == u"noConsecutive";
        // Flag boxes are written only when ticked and other boxes only when filled, so a scheme
        // with no conditions holds just the header, name, lottery and play lines.
        if (flag ? value == u"1" : !value.isEmpty())
            out += k.label + u'=' + value + crlf;
    }
    return out;
}

Result<FilterScheme> parse_scheme_file(QStringView text)
{
    const auto refuse = [](const QString &reason) { return failure(Failure::Kind::Unreadable, reason); };
    // The size is checked before any line is read, so an oversized text is refused as TooLarge
    // without parsing.
    if (text.size() > kMaxSchemeFileChars)
        return failure(Failure::Kind::TooLarge, QStringLiteral("方案文件过大，不是本程序导出的方案"));
    // A leading byte order mark is dropped so the header test sees the text itself.
    if (text.startsWith(u'\xFEFF'))
        text = text.sliced(1);
    FilterScheme out;
    std::optional<Lottery> lottery;
    QString playTitle;
    int playLine = 0;
    std::map<QString, int> seen; // label -> line
    bool header = false;
    int lineNo = 0;
    // Splitting on LF and trimming each line strips the CR of CR LF endings; blank lines are
    // skipped wherever they fall.
    for (QStringView raw : text.tokenize(u'\n')) {
        ++lineNo;
        const QStringView line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (!header) {
            if (!line.startsWith(kHeader))
                return refuse(QStringLiteral("不是条件方案文件（第一行应为“%1 %2”）").arg(kHeader).arg(kSchemeVersion));
            const QStringView version = line.sliced(kHeader.size()).trimmed();
            // The text after the header must equal kSchemeVersion exactly; any other version is
            // refused, naming what was found.
            if (version != QString::number(kSchemeVersion))
                return refuse(QStringLiteral("方案文件的版本是“%1”，本程序只能读取版本%2的方案")
                                  .arg(version.toString())
                                  .arg(kSchemeVersion));
            header = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq is -1 for a line without '=' and 0 for one with an empty label; both are refused.
        if (eq <= 0)
            return refuse(QStringLiteral("第%1行无法识别：应为“条件=内容”").arg(lineNo));
        const QString label = line.first(eq).trimmed().toString();
        const QString value = line.sliced(eq + 1).trimmed().toString();
        // Every label, 名称 and 彩种 included, may appear only once; the refusal names both lines.
        if (seen.count(label))
            return refuse(QStringLiteral("第%1行的“%2”与第%3行重复").arg(lineNo).arg(label).arg(seen[label]));
        seen[label] = lineNo;
        if (label == u"名称") {
            if (const Outcome ok = check_scheme_name(value); !ok)
                return refuse(QStringLiteral("第%1行：%2").arg(lineNo).arg(ok.failure().reason));
            out.name = value;
            continue;
        }
        if (label == u"彩种") {
            lottery = value == u"ssc"    ? std::optional(Lottery::Ssc)
                      : value == u"11x5" ? std::optional(Lottery::C11x5)
                      : value == u"pk10" ? std::optional(Lottery::Pk10)
                                         : std::nullopt;
            if (!lottery)
                return refuse(
                    QStringLiteral("第%1行的彩种“%2”本程序不认识（应为ssc、11x5或pk10）").arg(lineNo).arg(value));
            continue;
        }
        // The play is looked up only after the loop, since the 彩种 line it depends on may come
        // later in the file.
        if (label == u"玩法") {
            playTitle = value;
            playLine = lineNo;
            continue;
        }
        const auto key = std::find_if(scheme_keys().begin(), scheme_keys().end(),
                                      [&](const SchemeKey &k) { return k.label == label; });
        if (key == scheme_keys().end())
            return refuse(QStringLiteral("第%1行的条件“%2”本程序不认识，方案未载入").arg(lineNo).arg(label));
        const bool flag = key->key.startsWith(u"form") || key->key == u"noConsecutive";
        // Flags accept "0" as well as "1", though scheme_file_text never writes "0".
        if (flag && value != u"1" && value != u"0")
            return refuse(QStringLiteral("第%1行的“%2”只能是1（选中）或0").arg(lineNo).arg(label));
        out.fields[key->key] = value;
    }
    if (!header)
        return refuse(QStringLiteral("方案文件是空的"));
    if (out.name.isEmpty())
        return refuse(QStringLiteral("方案文件缺少“名称”"));
    if (!lottery)
        return refuse(QStringLiteral("方案文件缺少“彩种”"));
    if (playTitle.isEmpty())
        return refuse(QStringLiteral("方案文件缺少“玩法”"));
    // If two plays share a title, the last one listed is kept.
    for (const CheckPlay *p : check_plays(*lottery)) {
        if (p->title == playTitle)
            out.play = p;
    }
    if (!out.play)
        return refuse(QStringLiteral("第%1行的玩法“%2”本程序没有").arg(playLine).arg(playTitle));
    const BetShape &shape = out.play->shape;
    // read_conditions would silently skip boxes the play lacks, so they are refused here with the
    // line that held them; seen maps the key's label back to that line.
    for (const auto &[key, value] : out.fields) {
        const auto k =
            std::find_if(scheme_keys().begin(), scheme_keys().end(), [&](const SchemeKey &s) { return s.key == key; });
        if (!keyApplies(shape, key))
            return refuse(QStringLiteral("第%1行的条件“%2”不适用于玩法“%3”，方案未载入")
                              .arg(seen[k->label])
                              .arg(k->label, playTitle));
    }
    // Only now are the values themselves read, against the chosen play's shape; a failure's reason
    // is passed on after a prefix.
    const Result<BetConditions> conditions = read_conditions(shape, out.fields);
    if (!conditions)
        return refuse(QStringLiteral("方案中的条件有误：") + conditions.failure().reason);
    return out;
}
