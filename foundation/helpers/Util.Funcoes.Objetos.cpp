// Objects through their published properties.
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Properties.h"
#include "platform/rtl/SysUtils.h"
#include <vector>

namespace Util::Funcoes {

// ====================================================================================================
// Objects through their published properties

const TListaDiferencas *TListaDiferencas::Objects(int index) const
{
    FLinhas.Strings(index); // raises for an index out of range
    return FObjetos[static_cast<size_t>(index)].get();
}

void TListaDiferencas::Add(const QString &pTexto, std::unique_ptr<TListaDiferencas> pObjeto)
{
    FLinhas.Add(pTexto);
    FObjetos.push_back(std::move(pObjeto));
}

namespace {

using Rtl::TPersistent;
using Rtl::TPropInfo;
using Rtl::TPropKind;

// The class description, or null for a class without a property table.
const Rtl::TClassInfo *ClasseDe(const TPersistent &obj)
{
    try {
        return &Rtl::ClassOf(obj);
    } catch (const Rtl::EPropertyError &) {
        return nullptr;
    }
}

std::vector<const TPropInfo *> Publicadas(const Rtl::TClassInfo &classe)
{
    return UClassFuncoes::TFuncoesPropriedades::PropriedadesOrdenadas(classe);
}

std::shared_ptr<TPersistent> CopiaProfunda(const TPersistent &origem);

// Every writable property: object properties get a deep copy of the source's object.
void CopiaPropriedades(const TPersistent &origem, TPersistent &destino, const Rtl::TClassInfo &classe)
{
    Rtl::TPropValue valor;
    for (const TPropInfo *p : Publicadas(classe)) {
        if (!p->Writable())
            continue;
        void *v = valor.Ptr(p->Kind);
        p->Read(origem, v);
        if (p->Kind == TPropKind::pkClass && valor.Obj)
            valor.Obj = CopiaProfunda(*valor.Obj);
        p->Write(destino, v);
        valor.Obj.reset();
    }
}

// The items of a list, each a new object of its own class with its properties copied, appended.
void CopiaItens(const TPersistent &origem, TPersistent &destino)
{
    const Rtl::TList *lista = origem.AsList();
    Rtl::TList *alvo = destino.AsList();
    if (!lista || !alvo)
        return;
    for (int i = 0; i < lista->Count(); ++i) {
        const std::shared_ptr<TPersistent> item = lista->ItemObject(i);
        const Rtl::TClassInfo *classeItem = item ? ClasseDe(*item) : nullptr;
        if (!classeItem) {
            alvo->AddObject(nullptr);
            continue;
        }
        std::shared_ptr<TPersistent> novo = classeItem->Create();
        CopiaPropriedades(*item, *novo, *classeItem);
        alvo->AddObject(novo);
    }
}

std::shared_ptr<TPersistent> CopiaProfunda(const TPersistent &origem)
{
    const Rtl::TClassInfo *classe = ClasseDe(origem);
    if (!classe)
        return nullptr;
    std::shared_ptr<TPersistent> novo = classe->Create();
    CopiaPropriedades(origem, *novo, *classe);
    CopiaItens(origem, *novo);
    return novo;
}

// A value as the comparison shows it.
QString TextoValor(const Rtl::TPropValue &v, const TPropInfo &p)
{
    switch (p.Kind) {
    case TPropKind::pkString: return v.Str;
    case TPropKind::pkInteger: return QString::number(v.Int);
    case TPropKind::pkInt64: return QString::number(v.Int64);
    case TPropKind::pkDouble: return Rtl::FloatToStr(v.Dbl);
    case TPropKind::pkCurrency: return Rtl::CurrToStr(v.Curr);
    case TPropKind::pkDateTime: return Rtl::DateTimeToStr(v.Dt);
    case TPropKind::pkBoolean: return v.Bool ? QStringLiteral("True") : QStringLiteral("False");
    case TPropKind::pkEnumeration: return p.Enum ? p.Enum().Name(v.Int) : QString::number(v.Int);
    case TPropKind::pkSet: return p.Enum ? Rtl::SetToString(p.Enum(), v.Bits) : QString::number(v.Bits);
    case TPropKind::pkClass: break;
    }
    return QString();
}

std::unique_ptr<TListaDiferencas> Compara(const TPersistent *a, const TPersistent *b, TModeloLista modelo)
{
    if (a == b || !a || !b)
        return nullptr;
    const Rtl::TClassInfo *classe = ClasseDe(*a);
    if (!classe || classe != ClasseDe(*b))
        return nullptr;
    auto diferencas = std::make_unique<TListaDiferencas>();
    Rtl::TPropValue va, vb;
    for (const TPropInfo *p : Publicadas(*classe)) {
        p->Read(*a, va.Ptr(p->Kind));
        p->Read(*b, vb.Ptr(p->Kind));
        if (p->Kind == TPropKind::pkClass) {
            std::unique_ptr<TListaDiferencas> interna = Compara(va.Obj.get(), vb.Obj.get(), modelo);
            va.Obj.reset();
            vb.Obj.reset();
            if (!interna)
                continue;
            if (modelo == mlLog) {
                for (const QString &linha : interna->Linhas())
                    diferencas->Add(linha);
            } else {
                diferencas->Add(p->PropName(), std::move(interna));
            }
            continue;
        }
        if (va.Same(p->Kind, vb))
            continue;
        const QString de = TextoValor(va, *p).left(200);
        const QString para = TextoValor(vb, *p).left(200);
        if (modelo == mlLog) {
            diferencas->Add(p->PropName() + QStringLiteral(": De ") + de + QStringLiteral(" para ") + para);
        } else {
            auto par = std::make_unique<TListaDiferencas>();
            par->Add(de + QLatin1Char('=') + para);
            diferencas->Add(p->PropName(), std::move(par));
        }
    }
    if (diferencas->Count() == 0)
        return nullptr;
    return diferencas;
}

} // namespace

std::shared_ptr<Rtl::TPersistent> TFuncoes::CopiaObjeto(const Rtl::TPersistent *pObj) const
{
    return pObj ? CopiaProfunda(*pObj) : nullptr;
}

void TFuncoes::CopiaObjeto(const Rtl::TPersistent *pObj1, Rtl::TPersistent *pObj2) const
{
    if (!pObj1 || !pObj2)
        return;
    const Rtl::TClassInfo *classe = ClasseDe(*pObj1);
    if (!classe || classe != ClasseDe(*pObj2))
        return;
    CopiaPropriedades(*pObj1, *pObj2, *classe);
    CopiaItens(*pObj1, *pObj2);
}

std::unique_ptr<TListaDiferencas> TFuncoes::ComparaObjetos(const Rtl::TPersistent *pObj1, const Rtl::TPersistent *pObj2,
                                                           TModeloLista pModeloLista) const
{
    return Compara(pObj1, pObj2, pModeloLista);
}

void TFuncoes::PreenchePropriedade(Rtl::TPersistent *pObjeto, const QString &pPropertyName,
                                   const QVariant &pValue) const
{
    if (!pObjeto || !ClasseDe(*pObjeto))
        return;
    if (const TPropInfo *p = Rtl::GetPropInfo(*pObjeto, pPropertyName))
        Rtl::TrySetPropValue(*pObjeto, *p, pValue);
}

QVariant TFuncoes::ValorPropriedade(const Rtl::TPersistent *pObjeto, const QString &pPropertyName) const
{
    if (!pObjeto || !ClasseDe(*pObjeto))
        return QVariant();
    const TPropInfo *p = Rtl::GetPropInfo(*pObjeto, pPropertyName);
    if (!p)
        return QVariant();
    if (p->Kind == TPropKind::pkDateTime) {
        Rtl::TPropValue v;
        p->Read(*pObjeto, v.Ptr(p->Kind));
        return QVariant(v.Dt.Value());
    }
    return Rtl::GetPropValue(*pObjeto, *p);
}

std::unique_ptr<Rtl::TStringList> TFuncoes::RetornaListaPropriedades(const Rtl::TPersistent *pObjeto) const
{
    return std::move(RetornaListaPropriedadesDivididas(pObjeto).Simples);
}

TPropriedades TFuncoes::RetornaListaPropriedadesDivididas(const Rtl::TPersistent *pObjeto) const
{
    TPropriedades r;
    const Rtl::TClassInfo *classe = pObjeto ? ClasseDe(*pObjeto) : nullptr;
    if (!classe || classe->Properties().empty())
        return r;
    r.Simples = std::make_unique<Rtl::TStringList>();
    r.Classes = std::make_unique<Rtl::TStringList>();
    for (const TPropInfo *p : Publicadas(*classe))
        (p->Kind == TPropKind::pkClass ? r.Classes : r.Simples)->Add(p->PropName());
    return r;
}

} // namespace Util::Funcoes
