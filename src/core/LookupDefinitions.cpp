#include "core/LookupDefinitions.h"

#include "platform/db/dataset/DataSet.h"

#include <stdexcept>

namespace core {

namespace {

using db::FieldType;

LookupFieldDef text(const QString& name, int size, const QString& label = {})
{
    return LookupFieldDef{name, FieldType::String, size, label};
}

LookupFieldDef requiredText(const QString& name, int size, const QString& label = {})
{
    LookupFieldDef f = text(name, size, label);
    f.required = true;
    return f;
}

// The tour operators' "Grp" column: "G" for a group operator.
void turopCalcFields(db::DataSet& dataSet)
{
    dataSet.field(QStringLiteral("Grptxt"))
        .setValue(dataSet.field(QStringLiteral("Grup")).asString() == QLatin1String("Y") ? QStringLiteral("G")
                                                                                         : QString());
}

QVector<FullLookupDef> makeFullDefs()
{
    QVector<FullLookupDef> defs;

    FullLookupDef turop{LookupKind::Turop};
    turop.formName = QStringLiteral("TuropRehForm");
    turop.caption = QStringLiteral("Tur  Operatörleri");
    turop.queryName = QStringLiteral("Turop");
    turop.gridName = QStringLiteral("TuropGrid");
    turop.baseText = QStringLiteral("Select Kodu, Adi, grup,BarNo From Turop with (NOLOCK) ");
    turop.orderLine = QStringLiteral("Order By Kodu");
    LookupFieldDef barNo{QStringLiteral("BarNo"), FieldType::Integer};
    LookupFieldDef grptxt = text(QStringLiteral("Grptxt"), 1, QStringLiteral("Grp"));
    grptxt.calculated = true;
    turop.fields = {requiredText(QStringLiteral("Kodu"), 6), text(QStringLiteral("Adi"), 25),
                    text(QStringLiteral("Grup"), 1, QStringLiteral("Grp")), barNo, grptxt};
    turop.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Adi")}, {QStringLiteral("Grptxt")},
                     {QStringLiteral("BarNo")}};
    turop.keyField = QStringLiteral("Kodu");
    turop.nameField = QStringLiteral("Adi");
    turop.settingsKey = QStringLiteral("TuropFldKodu");
    turop.defaultSearchField = QStringLiteral("Kodu");
    turop.bulLength = 6;
    turop.closeBox = true;
    turop.titleRow = false;
    turop.calcFields = turopCalcFields;
    defs << turop;

    FullLookupDef bolge{LookupKind::Bolge};
    bolge.formName = QStringLiteral("BolgeRehForm");
    bolge.caption = QStringLiteral("Bölge ve Havaalanları Rehberi");
    bolge.queryName = QStringLiteral("Bolge");
    bolge.gridName = QStringLiteral("BolgeGrid");
    bolge.baseText = QStringLiteral("Select KOD, ADI From Bolge with (NOLOCK) ");
    bolge.orderLine = QStringLiteral("Order By KOD");
    bolge.fixedCondition = QStringLiteral(" where 1=1 ");
    bolge.regionClause = RegionClauseKind::Regions;
    bolge.fields = {text(QStringLiteral("KOD"), 3, QStringLiteral("Bölge")),
                    text(QStringLiteral("ADI"), 30, QStringLiteral("Tanımı"))};
    bolge.columns = {{QStringLiteral("KOD")}, {QStringLiteral("ADI")}};
    bolge.keyField = QStringLiteral("KOD");
    bolge.nameField = QStringLiteral("ADI");
    bolge.settingsKey = QStringLiteral("BolgeFldKodu");
    bolge.defaultSearchField = QStringLiteral("Kod");
    bolge.bulLength = 3;
    bolge.ownOkCaption = false;
    defs << bolge;

    FullLookupDef rehber{LookupKind::Rehber};
    rehber.formName = QStringLiteral("RehberRehForm");
    rehber.caption = QStringLiteral("Rehber Listesi");
    rehber.queryName = QStringLiteral("Rehber");
    rehber.gridName = QStringLiteral("RehGrid");
    rehber.baseText = QStringLiteral("Select Kodu, Adi, RehTipi,(select Tanim from RehTipi where Kod=Rehber.RehTipi) "
                                     "RehTipiAdi From Rehber with (NOLOCK) ");
    rehber.orderLine = QStringLiteral("Order By Kodu");
    LookupFieldDef rehTipiAdi = text(QStringLiteral("RehTipiAdi"), 25, QStringLiteral("Rehber Tipi"));
    rehTipiAdi.readOnly = true;
    rehber.fields = {requiredText(QStringLiteral("Kodu"), 6, QStringLiteral("Rehber")),
                     text(QStringLiteral("Adi"), 25, QStringLiteral("Adı")), text(QStringLiteral("RehTipi"), 6),
                     rehTipiAdi};
    rehber.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Adi")}, {QStringLiteral("RehTipiAdi")}};
    rehber.keyField = QStringLiteral("Kodu");
    rehber.nameField = QStringLiteral("Adi");
    rehber.settingsKey = QStringLiteral("RehberFldKodu");
    rehber.defaultSearchField = QStringLiteral("Kodu");
    rehber.bulLength = 10;
    rehber.closeBox = true;
    rehber.expressionColumn = QStringLiteral("RehTipiAdi");
    rehber.columnExpression = QStringLiteral("(select Tanim from RehTipi where Kod=Rehber.RehTipi)");
    defs << rehber;

    FullLookupDef magaza{LookupKind::Magaza};
    magaza.formName = QStringLiteral("MagazaRehForm");
    magaza.caption = QStringLiteral("Mağazalar");
    magaza.queryName = QStringLiteral("Magaza");
    magaza.gridName = QStringLiteral("MagRehGrid");
    magaza.baseText = QStringLiteral("Select Kodu, Adi, Bolge,AltBolge From Magaza with (NOLOCK) ");
    magaza.orderLine = QStringLiteral("Order By Kodu");
    magaza.fixedCondition = QStringLiteral("where 1=1 ");
    magaza.regionClause = RegionClauseKind::Stores;
    magaza.fields = {requiredText(QStringLiteral("Kodu"), 6), text(QStringLiteral("Adi"), 30),
                     text(QStringLiteral("Bolge"), 3), text(QStringLiteral("AltBolge"), 3)};
    magaza.columns = {{QStringLiteral("Kodu")},
                      {QStringLiteral("Adi"), QStringLiteral("Adı")},
                      {QStringLiteral("Bolge"), QStringLiteral("Bölge")},
                      {QStringLiteral("AltBolge"), QStringLiteral("Alt Bölge")}};
    magaza.keyField = QStringLiteral("Kodu");
    magaza.nameField = QStringLiteral("Adi");
    magaza.settingsKey = QStringLiteral("MagazaFldKodu");
    magaza.defaultSearchField = QStringLiteral("Kodu");
    magaza.bulLength = 6;
    magaza.upperCaseKeys = true;
    defs << magaza;

    FullLookupDef tur{LookupKind::Tur};
    tur.formName = QStringLiteral("TurRehForm");
    tur.caption = QStringLiteral("Turlar");
    tur.queryName = QStringLiteral("Tur");
    tur.gridName = QStringLiteral("DBGridEh1");
    tur.baseText = QStringLiteral("Select * From Tur with (NOLOCK) ");
    tur.orderLine = QStringLiteral("Order By Kodu");
    tur.fields = {requiredText(QStringLiteral("Kodu"), 6, QStringLiteral("Kodu ")),
                  text(QStringLiteral("Adi"), 25, QStringLiteral("Adı"))};
    tur.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Adi")}};
    tur.keyField = QStringLiteral("Kodu");
    tur.nameField = QStringLiteral("Adi");
    tur.settingsKey = QStringLiteral("TurFldKodu");
    tur.defaultSearchField = QStringLiteral("Kodu");
    tur.bulLength = 5;
    tur.closeBox = true;
    defs << tur;

    FullLookupDef turTip{LookupKind::TurTip};
    turTip.formName = QStringLiteral("TurTipRehForm");
    turTip.caption = QStringLiteral("Tur Tipi Tanımları");
    turTip.queryName = QStringLiteral("TurTip");
    turTip.gridName = QStringLiteral("TurTipGrid");
    turTip.baseText = QStringLiteral("Select Kodu, Tanimi From ShopMusTip with (NOLOCK) ");
    turTip.orderLine = QStringLiteral("Order By Kodu");
    turTip.fields = {text(QStringLiteral("Kodu"), 6, QStringLiteral("Kodu ")),
                     text(QStringLiteral("Tanimi"), 30, QStringLiteral("Tanımı"))};
    turTip.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Tanimi")}};
    turTip.keyField = QStringLiteral("Kodu");
    turTip.nameField = QStringLiteral("Tanimi");
    turTip.settingsKey = QStringLiteral("TurTipFldKodu");
    turTip.defaultSearchField = QStringLiteral("Kodu");
    turTip.bulLength = 3;
    turTip.ownOkCaption = false;
    turTip.searchOnlyWhenNotEmpty = true;
    defs << turTip;

    FullLookupDef otel{LookupKind::Otel};
    otel.formName = QStringLiteral("OtelRehForm");
    otel.caption = QStringLiteral("Oteller");
    otel.queryName = QStringLiteral("Otel");
    otel.gridName = QStringLiteral("OtelRehGrid");
    otel.baseText = QStringLiteral("Select Otel,Adi,Bolge,TrfBolge From Otel with (NOLOCK) ");
    otel.orderLine = QStringLiteral("Order By Otel");
    otel.fixedCondition = QStringLiteral("where 1=1 ");
    otel.regionClause = RegionClauseKind::Hotels;
    otel.fields = {requiredText(QStringLiteral("Otel"), 6), text(QStringLiteral("Adi"), 30, QStringLiteral("Adı")),
                   text(QStringLiteral("Bolge"), 3, QStringLiteral("Bölge")),
                   text(QStringLiteral("TrfBolge"), 3, QStringLiteral("Transfer Bölgesi"))};
    otel.columns = {{QStringLiteral("Otel")}, {QStringLiteral("Adi")}, {QStringLiteral("Bolge")},
                    {QStringLiteral("TrfBolge")}};
    otel.keyField = QStringLiteral("Otel");
    otel.nameField = QStringLiteral("Adi");
    otel.settingsKey = QStringLiteral("OtelFldKodu");
    otel.defaultSearchField = QStringLiteral("Otel");
    otel.bulLength = 6;
    otel.upperCaseKeys = true;
    otel.hotelFilter = true;
    defs << otel;

    FullLookupDef sofor{LookupKind::Sofor};
    sofor.formName = QStringLiteral("SoforRehForm");
    sofor.caption = QStringLiteral("Şoförler");
    sofor.queryName = QStringLiteral("Sofor");
    sofor.gridName = QStringLiteral("SoforGrid");
    sofor.baseText = QStringLiteral("Select Kodu, Adi From Sofor with (NOLOCK) ");
    sofor.orderLine = QStringLiteral("Order By Kodu");
    sofor.fixedCondition = QStringLiteral(" where 1=1 ");
    sofor.regionClause = RegionClauseKind::Drivers;
    sofor.fields = {requiredText(QStringLiteral("Kodu"), 6),
                    text(QStringLiteral("Adi"), 30, QStringLiteral("Adı, Soyadı"))};
    sofor.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Adi")}};
    sofor.keyField = QStringLiteral("Kodu");
    sofor.nameField = QStringLiteral("Adi");
    sofor.settingsKey = QStringLiteral("SoforFldKodu");
    sofor.defaultSearchField = QStringLiteral("Kodu");
    sofor.bulLength = 3;
    sofor.ownOkCaption = false;
    defs << sofor;

    FullLookupDef shopMal{LookupKind::ShopMal};
    shopMal.formName = QStringLiteral("ShopMalRehForm");
    shopMal.caption = QStringLiteral("Mal /Grubu Rehberi");
    shopMal.queryName = QStringLiteral("ShopMal");
    shopMal.gridName = QStringLiteral("ShopMalRehGrid");
    shopMal.baseText = QStringLiteral("Select * from ShopMal");
    shopMal.fields = {requiredText(QStringLiteral("Kodu"), 15), text(QStringLiteral("Tanimi"), 30)};
    shopMal.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Tanimi"), QStringLiteral("Açıklama")}};
    shopMal.keyField = QStringLiteral("Kodu");
    shopMal.nameField = QStringLiteral("Tanimi");
    shopMal.settingsKey = QStringLiteral("MalFldKodu");
    shopMal.defaultSearchField = QStringLiteral("Kodu");
    shopMal.bulLength = 6;
    shopMal.upperCaseKeys = true;
    defs << shopMal;

    return defs;
}

QVector<SimpleLookupDef> makeSimpleDefs()
{
    QVector<SimpleLookupDef> defs;

    SimpleLookupDef turOpGrp{LookupKind::TurOpGrp};
    turOpGrp.formName = QStringLiteral("TurOpGrpRehForm");
    turOpGrp.caption = QStringLiteral("Tur Operatör Grupları");
    turOpGrp.queryName = QStringLiteral("TurOpGrp");
    turOpGrp.gridName = QStringLiteral("TurOpGrpGrid");
    turOpGrp.sql = QStringLiteral("Select Distinct Adi From TurOpGrp with (NOLOCK)\nOrder By Adi\n");
    turOpGrp.searchEditName = QStringLiteral("Bul");
    turOpGrp.searchLength = 6;
    turOpGrp.fields = {text(QStringLiteral("Adi"), 6, QStringLiteral("Grup Adı"))};
    turOpGrp.columns = {{QStringLiteral("Adi")}};
    turOpGrp.keyField = QStringLiteral("Adi");
    turOpGrp.closeBox = true;
    defs << turOpGrp;

    SimpleLookupDef bolgeGrp{LookupKind::BolgeGrp};
    bolgeGrp.formName = QStringLiteral("BolgeGrpRehForm");
    bolgeGrp.caption = QStringLiteral("Bölge  Grupları");
    bolgeGrp.queryName = QStringLiteral("BolgeGrp");
    bolgeGrp.gridName = QStringLiteral("BolgeGrpGrid");
    bolgeGrp.sql = QStringLiteral("Select Distinct Adi From BolgeGrp with (NOLOCK)\nOrder By Adi\n");
    bolgeGrp.searchEditName = QStringLiteral("Bul");
    bolgeGrp.searchLength = 6;
    bolgeGrp.fields = {text(QStringLiteral("Adi"), 6, QStringLiteral("Grup Adı"))};
    bolgeGrp.columns = {{QStringLiteral("Adi")}};
    bolgeGrp.keyField = QStringLiteral("Adi");
    bolgeGrp.regionGroupClause = true;
    defs << bolgeGrp;

    SimpleLookupDef komAl{LookupKind::KomAl};
    komAl.formName = QStringLiteral("KomAlRehForm");
    komAl.caption = QStringLiteral("Komisyon Alanlar Rehberi");
    komAl.queryName = QStringLiteral("ShopKomAl");
    komAl.gridName = QStringLiteral("KomAlGrid");
    komAl.sql = QStringLiteral("Select * from ShopKomAl\n");
    komAl.searchEditName = QStringLiteral("BulKomAl");
    komAl.searchLength = 6;
    komAl.fields = {requiredText(QStringLiteral("Kodu"), 15), text(QStringLiteral("Tanimi"), 30)};
    komAl.columns = {{QStringLiteral("Kodu")}, {QStringLiteral("Tanimi"), QStringLiteral("Açıklama")}};
    komAl.keyField = QStringLiteral("Kodu");
    komAl.locate = SimpleLocate::Always;
    komAl.upperCaseKeys = true;
    defs << komAl;

    return defs;
}

const LookupFieldDef* findFieldIn(const QVector<LookupFieldDef>& fields, const QString& name)
{
    for (const LookupFieldDef& f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

} // namespace

bool isFullLookup(LookupKind kind)
{
    return kind != LookupKind::TurOpGrp && kind != LookupKind::BolgeGrp && kind != LookupKind::KomAl;
}

const LookupFieldDef* FullLookupDef::findField(const QString& name) const
{
    return findFieldIn(fields, name);
}

const LookupFieldDef* SimpleLookupDef::findField(const QString& name) const
{
    return findFieldIn(fields, name);
}

const FullLookupDef& fullLookupDef(LookupKind kind)
{
    static const QVector<FullLookupDef> defs = makeFullDefs();
    for (const FullLookupDef& d : defs) {
        if (d.kind == kind)
            return d;
    }
    throw std::invalid_argument("not a full lookup dialog");
}

const SimpleLookupDef& simpleLookupDef(LookupKind kind)
{
    static const QVector<SimpleLookupDef> defs = makeSimpleDefs();
    for (const SimpleLookupDef& d : defs) {
        if (d.kind == kind)
            return d;
    }
    throw std::invalid_argument("not a simple lookup dialog");
}

const QVector<LookupKind>& allLookupKinds()
{
    static const QVector<LookupKind> kinds = {
        LookupKind::Turop,  LookupKind::Bolge, LookupKind::Rehber,  LookupKind::Magaza,
        LookupKind::Tur,    LookupKind::TurTip, LookupKind::Otel,   LookupKind::Sofor,
        LookupKind::ShopMal, LookupKind::TurOpGrp, LookupKind::BolgeGrp, LookupKind::KomAl,
    };
    return kinds;
}

} // namespace core
