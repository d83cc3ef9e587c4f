/*
 * Holds the fixed definitions of the program's lookup dialogs in two tables: nine full dialogs and
 * three simple ones. fullLookupDef and simpleLookupDef each build their table once, on first use.
 * The text, requiredText, calculated and readOnly helpers make the field definitions, and
 * turopCalcFields fills the one calculated field. findFieldIn gives both definition types their
 * case-insensitive field lookup. isFullLookup and allLookupKinds reflect the same split of the
 * twelve kinds.
 */
#include "core/LookupDefinitions.h"

#include "platform/db/dataset/DataSet.h"

#include <stdexcept>

namespace core {

namespace {

using db::FieldType;
using namespace Qt::StringLiterals;

LookupFieldDef text(const QString& name, int size, const QString& label = {})
{
    // Only name, type, size and label are set; every other member keeps its default.
    return LookupFieldDef{name, FieldType::String, size, label};
}

LookupFieldDef requiredText(const QString& name, int size, const QString& label = {})
{
    LookupFieldDef f = text(name, size, label);
    // required is the only difference from text().
    f.required = true;
    return f;
}

// The tour operators' "Grp" column: "G" for a group operator.
void turopCalcFields(db::DataSet& dataSet)
{
    // The comparison is exact: a Grup of "Y" gives Grptxt "G", while "y", "N" or an empty Grup
    // give an empty Grptxt.
    dataSet.field(QStringLiteral("Grptxt"))
        .setValue(dataSet.field(QStringLiteral("Grup")).asString() == QLatin1String("Y") ? QStringLiteral("G")
                                                                                         : QString());
}

// Takes the definition by value and returns the changed copy, so it can wrap text() or
// requiredText() directly inside a table row.
LookupFieldDef calculated(LookupFieldDef f)
{
    f.calculated = true;
    return f;
}

LookupFieldDef readOnly(LookupFieldDef f)
{
    // Same pattern as calculated(); used only for the Rehber type name, which the base text gets
    // from a subquery.
    f.readOnly = true;
    return f;
}

// The full dialogs, one row a dialog; what a row leaves out keeps the default of FullLookupDef.
QVector<FullLookupDef> makeFullDefs()
{
    // In every row, keyField, nameField and each column entry name one of the row's own fields.
    // The Turop row's columns show the calculated Grptxt instead of the stored Grup, and
    // calcFields fills it. The Rehber row repeats in columnExpression the subquery its base text
    // selects as RehTipiAdi. The Bolge, Magaza, Otel and Sofor rows pair a fixedCondition of 1=1,
    // true for every record, with their regionClause kind. The ShopMal row leaves orderLine at its
    // default and reads its table without the NOLOCK hint.
    return {
        {.kind = LookupKind::Turop, .formName = u"TuropRehForm"_s, .caption = u"Tur  Operatörleri"_s,
         .queryName = u"Turop"_s, .gridName = u"TuropGrid"_s,
         .baseText = u"Select Kodu, Adi, grup,BarNo From Turop with (NOLOCK) "_s, .orderLine = u"Order By Kodu"_s,
         .fields = {requiredText(u"Kodu"_s, 6), text(u"Adi"_s, 25), text(u"Grup"_s, 1, u"Grp"_s),
                    {u"BarNo"_s, FieldType::Integer}, calculated(text(u"Grptxt"_s, 1, u"Grp"_s))},
         .columns = {{u"Kodu"_s}, {u"Adi"_s}, {u"Grptxt"_s}, {u"BarNo"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Adi"_s, .settingsKey = u"TuropFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 6, .closeBox = true, .titleRow = false,
         .calcFields = turopCalcFields},
        {.kind = LookupKind::Bolge, .formName = u"BolgeRehForm"_s, .caption = u"Bölge ve Havaalanları Rehberi"_s,
         .queryName = u"Bolge"_s, .gridName = u"BolgeGrid"_s,
         .baseText = u"Select KOD, ADI From Bolge with (NOLOCK) "_s, .orderLine = u"Order By KOD"_s,
         .fixedCondition = u" where 1=1 "_s, .regionClause = RegionClauseKind::Regions,
         .fields = {text(u"KOD"_s, 3, u"Bölge"_s), text(u"ADI"_s, 30, u"Tanımı"_s)},
         .columns = {{u"KOD"_s}, {u"ADI"_s}},
         .keyField = u"KOD"_s, .nameField = u"ADI"_s, .settingsKey = u"BolgeFldKodu"_s,
         .defaultSearchField = u"Kod"_s, .bulLength = 3, .ownOkCaption = false},
        {.kind = LookupKind::Rehber, .formName = u"RehberRehForm"_s, .caption = u"Rehber Listesi"_s,
         .queryName = u"Rehber"_s, .gridName = u"RehGrid"_s,
         .baseText = u"Select Kodu, Adi, RehTipi,(select Tanim from RehTipi where Kod=Rehber.RehTipi) "
                     u"RehTipiAdi From Rehber with (NOLOCK) "_s,
         .orderLine = u"Order By Kodu"_s,
         .fields = {requiredText(u"Kodu"_s, 6, u"Rehber"_s), text(u"Adi"_s, 25, u"Adı"_s), text(u"RehTipi"_s, 6),
                    readOnly(text(u"RehTipiAdi"_s, 25, u"Rehber Tipi"_s))},
         .columns = {{u"Kodu"_s}, {u"Adi"_s}, {u"RehTipiAdi"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Adi"_s, .settingsKey = u"RehberFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 10, .closeBox = true,
         .expressionColumn = u"RehTipiAdi"_s,
         .columnExpression = u"(select Tanim from RehTipi where Kod=Rehber.RehTipi)"_s},
        {.kind = LookupKind::Magaza, .formName = u"MagazaRehForm"_s, .caption = u"Mağazalar"_s,
         .queryName = u"Magaza"_s, .gridName = u"MagRehGrid"_s,
         .baseText = u"Select Kodu, Adi, Bolge,AltBolge From Magaza with (NOLOCK) "_s, .orderLine = u"Order By Kodu"_s,
         .fixedCondition = u"where 1=1 "_s, .regionClause = RegionClauseKind::Stores,
         .fields = {requiredText(u"Kodu"_s, 6), text(u"Adi"_s, 30), text(u"Bolge"_s, 3), text(u"AltBolge"_s, 3)},
         .columns = {{u"Kodu"_s}, {u"Adi"_s, u"Adı"_s}, {u"Bolge"_s, u"Bölge"_s}, {u"AltBolge"_s, u"Alt Bölge"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Adi"_s, .settingsKey = u"MagazaFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 6, .upperCaseKeys = true},
        {.kind = LookupKind::Tur, .formName = u"TurRehForm"_s, .caption = u"Turlar"_s,
         .queryName = u"Tur"_s, .gridName = u"DBGridEh1"_s,
         .baseText = u"Select * From Tur with (NOLOCK) "_s, .orderLine = u"Order By Kodu"_s,
         .fields = {requiredText(u"Kodu"_s, 6, u"Kodu "_s), text(u"Adi"_s, 25, u"Adı"_s)},
         .columns = {{u"Kodu"_s}, {u"Adi"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Adi"_s, .settingsKey = u"TurFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 5, .closeBox = true},
        {.kind = LookupKind::TurTip, .formName = u"TurTipRehForm"_s, .caption = u"Tur Tipi Tanımları"_s,
         .queryName = u"TurTip"_s, .gridName = u"TurTipGrid"_s,
         .baseText = u"Select Kodu, Tanimi From ShopMusTip with (NOLOCK) "_s, .orderLine = u"Order By Kodu"_s,
         .fields = {text(u"Kodu"_s, 6, u"Kodu "_s), text(u"Tanimi"_s, 30, u"Tanımı"_s)},
         .columns = {{u"Kodu"_s}, {u"Tanimi"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Tanimi"_s, .settingsKey = u"TurTipFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 3, .ownOkCaption = false, .searchOnlyWhenNotEmpty = true},
        {.kind = LookupKind::Otel, .formName = u"OtelRehForm"_s, .caption = u"Oteller"_s,
         .queryName = u"Otel"_s, .gridName = u"OtelRehGrid"_s,
         .baseText = u"Select Otel,Adi,Bolge,TrfBolge From Otel with (NOLOCK) "_s, .orderLine = u"Order By Otel"_s,
         .fixedCondition = u"where 1=1 "_s, .regionClause = RegionClauseKind::Hotels,
         .fields = {requiredText(u"Otel"_s, 6), text(u"Adi"_s, 30, u"Adı"_s), text(u"Bolge"_s, 3, u"Bölge"_s),
                    text(u"TrfBolge"_s, 3, u"Transfer Bölgesi"_s)},
         .columns = {{u"Otel"_s}, {u"Adi"_s}, {u"Bolge"_s}, {u"TrfBolge"_s}},
         .keyField = u"Otel"_s, .nameField = u"Adi"_s, .settingsKey = u"OtelFldKodu"_s,
         .defaultSearchField = u"Otel"_s, .bulLength = 6, .upperCaseKeys = true, .hotelFilter = true},
        {.kind = LookupKind::Sofor, .formName = u"SoforRehForm"_s, .caption = u"Şoförler"_s,
         .queryName = u"Sofor"_s, .gridName = u"SoforGrid"_s,
         .baseText = u"Select Kodu, Adi From Sofor with (NOLOCK) "_s, .orderLine = u"Order By Kodu"_s,
         .fixedCondition = u" where 1=1 "_s, .regionClause = RegionClauseKind::Drivers,
         .fields = {requiredText(u"Kodu"_s, 6), text(u"Adi"_s, 30, u"Adı, Soyadı"_s)},
         .columns = {{u"Kodu"_s}, {u"Adi"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Adi"_s, .settingsKey = u"SoforFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 3, .ownOkCaption = false},
        {.kind = LookupKind::ShopMal, .formName = u"ShopMalRehForm"_s, .caption = u"Mal /Grubu Rehberi"_s,
         .queryName = u"ShopMal"_s, .gridName = u"ShopMalRehGrid"_s,
         .baseText = u"Select * from ShopMal"_s,
         .fields = {requiredText(u"Kodu"_s, 15), text(u"Tanimi"_s, 30)},
         .columns = {{u"Kodu"_s}, {u"Tanimi"_s, u"Açıklama"_s}},
         .keyField = u"Kodu"_s, .nameField = u"Tanimi"_s, .settingsKey = u"MalFldKodu"_s,
         .defaultSearchField = u"Kodu"_s, .bulLength = 6, .upperCaseKeys = true},
    };
}

// The simple dialogs, in the same way.
QVector<SimpleLookupDef> makeSimpleDefs()
{
    // The KomAl row reads the ShopKomAl table under that queryName, uses its own search edit
    // BulKomAl, and always locates. The two group dialogs select each distinct Adi once, ordered
    // by Adi.
    return {
        {.kind = LookupKind::TurOpGrp, .formName = u"TurOpGrpRehForm"_s, .caption = u"Tur Operatör Grupları"_s,
         .queryName = u"TurOpGrp"_s, .gridName = u"TurOpGrpGrid"_s,
         .sql = u"Select Distinct Adi From TurOpGrp with (NOLOCK)\nOrder By Adi\n"_s,
         .searchEditName = u"Bul"_s, .searchLength = 6,
         .fields = {text(u"Adi"_s, 6, u"Grup Adı"_s)}, .columns = {{u"Adi"_s}},
         .keyField = u"Adi"_s, .closeBox = true},
        {.kind = LookupKind::BolgeGrp, .formName = u"BolgeGrpRehForm"_s, .caption = u"Bölge  Grupları"_s,
         .queryName = u"BolgeGrp"_s, .gridName = u"BolgeGrpGrid"_s,
         .sql = u"Select Distinct Adi From BolgeGrp with (NOLOCK)\nOrder By Adi\n"_s,
         .searchEditName = u"Bul"_s, .searchLength = 6,
         .fields = {text(u"Adi"_s, 6, u"Grup Adı"_s)}, .columns = {{u"Adi"_s}},
         .keyField = u"Adi"_s, .regionGroupClause = true},
        {.kind = LookupKind::KomAl, .formName = u"KomAlRehForm"_s, .caption = u"Komisyon Alanlar Rehberi"_s,
         .queryName = u"ShopKomAl"_s, .gridName = u"KomAlGrid"_s,
         .sql = u"Select * from ShopKomAl\n"_s,
         .searchEditName = u"BulKomAl"_s, .searchLength = 6,
         .fields = {requiredText(u"Kodu"_s, 15), text(u"Tanimi"_s, 30)},
         .columns = {{u"Kodu"_s}, {u"Tanimi"_s, u"Açıklama"_s}},
         .keyField = u"Kodu"_s, .locate = SimpleLocate::Always, .upperCaseKeys = true},
    };
}

const LookupFieldDef* findFieldIn(const QVector<LookupFieldDef>& fields, const QString& name)
{
    for (const LookupFieldDef& f : fields) {
        // Case-insensitive, first match wins: the Bolge row's defaultSearchField "Kod" finds the
        // field "KOD". The returned pointer points into the given vector, so it lives as long as
        // the definition that holds it.
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

} // namespace

bool isFullLookup(LookupKind kind)
{
    // Exactly the three kinds of the simple table are excluded, so for any kind in allLookupKinds,
    // fullLookupDef succeeds when this is true and simpleLookupDef when it is false.
    return kind != LookupKind::TurOpGrp && kind != LookupKind::BolgeGrp && kind != LookupKind::KomAl;
}

const LookupFieldDef* FullLookupDef::findField(const QString& name) const
{
    // Shares findFieldIn with SimpleLookupDef::findField, so both definition types match names the
    // same way.
    return findFieldIn(fields, name);
}

const LookupFieldDef* SimpleLookupDef::findField(const QString& name) const
{
    return findFieldIn(fields, name);
}

const FullLookupDef& fullLookupDef(LookupKind kind)
{
    // Built on the first call only; C++ runs this initialisation once even with concurrent
    // callers, and the returned references stay valid until the program ends.
    static const QVector<FullLookupDef> defs = makeFullDefs();
    for (const FullLookupDef& d : defs) {
        // A linear search over nine rows, in which each kind appears once.
        if (d.kind == kind)
            return d;
    }
    // Reached for the three simple kinds and for any value not in the table.
    throw std::invalid_argument("not a full lookup dialog");
}

const SimpleLookupDef& simpleLookupDef(LookupKind kind)
{
    static const QVector<SimpleLookupDef> defs = makeSimpleDefs();
    for (const SimpleLookupDef& d : defs) {
        if (d.kind == kind)
            return d;
    }
    // Reached for each of the nine full kinds.
    throw std::invalid_argument("not a simple lookup dialog");
}

const QVector<LookupKind>& allLookupKinds()
{
    // The nine full kinds in table order, then the three simple ones.
    static const QVector<LookupKind> kinds = {
        LookupKind::Turop,  LookupKind::Bolge, LookupKind::Rehber,  LookupKind::Magaza,
        LookupKind::Tur,    LookupKind::TurTip, LookupKind::Otel,   LookupKind::Sofor,
        LookupKind::ShopMal, LookupKind::TurOpGrp, LookupKind::BolgeGrp, LookupKind::KomAl,
    };
    return kinds;
}

} // namespace core
