#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "platform/rtl/Classes.h"

#include <algorithm>
#include <typeinfo>

using Rtl::TClassInfo;
using Rtl::TPersistent;
using Rtl::TPropInfo;
using Rtl::TPropKind;

namespace UClassFuncoes {

namespace {

// Upper-cased ASCII, compared by code: "CODIGO" < "CODIGOAUX" < "NUMERO", and "_" after the letters.
int compareNames(const char *a, const char *b)
{
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (ca >= 'a' && ca <= 'z')
            ca -= 32;
        if (cb >= 'a' && cb <= 'z')
            cb -= 32;
        if (ca != cb || !ca)
            return int(ca) - int(cb);
    }
}

// The class's description; null when the object's class does not publish its properties (no RTL_CLASS
// of its own), which these operations treat as an object without properties.
const TClassInfo *classeDe(const TPersistent &pObj)
{
    const TClassInfo &classe = pObj.ClassType();
    return classe.TypeInfo() == typeid(pObj) ? &classe : nullptr;
}

void copiaPropriedades(const TPersistent &pOrigem, TPersistent &pDestino, const TClassInfo &pClasse);

std::shared_ptr<TPersistent> copia(const TPersistent &pObj)
{
    const TClassInfo *info = classeDe(pObj);
    if (!info)
        return nullptr;
    const TClassInfo &classe = *info;
    std::shared_ptr<TPersistent> novo = classe.Create();
    copiaPropriedades(pObj, *novo, classe);
    if (const Rtl::TList *lista = pObj.AsList()) {
        Rtl::TList *destino = novo->AsList();
        for (int i = 0; i < lista->Count(); ++i) {
            const std::shared_ptr<TPersistent> item = lista->ItemObject(i);
            if (!item) {
                destino->AddObject(nullptr);
                continue;
            }
            const TClassInfo &classeItem = Rtl::ClassOf(*item);
            std::shared_ptr<TPersistent> novoItem = classeItem.Create();
            copiaPropriedades(*item, *novoItem, classeItem);
            destino->AddObject(novoItem);
        }
    }
    return novo;
}

void copiaPropriedades(const TPersistent &pOrigem, TPersistent &pDestino, const TClassInfo &pClasse)
{
    Rtl::TPropValue valor;
    for (const TPropInfo *p : TFuncoesPropriedades::PropriedadesOrdenadas(pClasse)) {
        if (!p->Writable())
            continue;
        void *v = valor.Ptr(p->Kind);
        p->Read(pOrigem, v);
        if (p->Kind == TPropKind::pkClass && valor.Obj)
            valor.Obj = copia(*valor.Obj);
        p->Write(pDestino, v);
        valor.Obj.reset();
    }
}

bool compara(const TPersistent *a, const TPersistent *b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    const TClassInfo &classe = Rtl::ClassOf(*a);
    if (&classe != &Rtl::ClassOf(*b))
        return false;
    const Rtl::TList *la = a->AsList();
    const Rtl::TList *lb = b->AsList();
    if (la && lb) {
        if (la->Count() != lb->Count())
            return false;
        for (int i = 0; i < la->Count(); ++i)
            if (!compara(la->ItemObject(i).get(), lb->ItemObject(i).get()))
                return false;
    }
    Rtl::TPropValue va, vb;
    for (const TPropInfo *p : TFuncoesPropriedades::PropriedadesOrdenadas(classe)) {
        p->Read(*a, va.Ptr(p->Kind));
        p->Read(*b, vb.Ptr(p->Kind));
        const bool igual = p->Kind == TPropKind::pkClass ? compara(va.Obj.get(), vb.Obj.get()) : va.Same(p->Kind, vb);
        va.Obj.reset();
        vb.Obj.reset();
        if (!igual)
            return false;
    }
    return true;
}

} // namespace

std::vector<const TPropInfo *> TFuncoesPropriedades::PropriedadesOrdenadas(const TClassInfo &pClasse)
{
    std::vector<const TPropInfo *> lista = pClasse.Properties();
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TPropInfo *a, const TPropInfo *b) { return compareNames(a->Name, b->Name) < 0; });
    return lista;
}

std::unique_ptr<Rtl::TStringList> TFuncoesPropriedades::RetornaListaPropriedades(const TPersistent *pObjeto)
{
    const TClassInfo *classe = pObjeto ? classeDe(*pObjeto) : nullptr;
    if (!classe)
        return nullptr;
    const std::vector<const TPropInfo *> propriedades = PropriedadesOrdenadas(*classe);
    if (propriedades.empty())
        return nullptr;
    auto lista = std::make_unique<Rtl::TStringList>();
    for (const TPropInfo *p : propriedades)
        lista->Add(p->PropName());
    return lista;
}

QVariant TFuncoesPropriedades::ValorPropriedade(const TPersistent *pObjeto, const QString &pPropertyName)
{
    const TClassInfo *classe = pObjeto ? classeDe(*pObjeto) : nullptr;
    if (!classe)
        return QVariant();
    const TPropInfo *p = classe->FindProperty(pPropertyName);
    if (!p)
        return QVariant();
    return Rtl::GetPropValue(*pObjeto, *p);
}

void TFuncoesPropriedades::PreenchePropriedade(TPersistent *pObjeto, const QString &pPropertyName,
                                               const QVariant &pValue)
{
    if (!pObjeto)
        return;
    try {
        if (const TPropInfo *p = Rtl::GetPropInfo(*pObjeto, pPropertyName))
            Rtl::TrySetPropValue(*pObjeto, *p, pValue);
    } catch (...) {
        // A class without its property table: nothing to fill.
    }
}

std::shared_ptr<TPersistent> TFuncoesPropriedades::CopiaObjeto(const TPersistent *pObj)
{
    if (!pObj)
        return nullptr;
    return copia(*pObj);
}

bool TFuncoesPropriedades::ComparaObjetos(const TPersistent *pObj1, const TPersistent *pObj2)
{
    return compara(pObj1, pObj2);
}

Rtl::TFontStyles TFuncoesPropriedades::StringToStyle(const QString &pString)
{
    Rtl::TFontStyles estilos;
    QString texto = pString;
    if (texto.size() <= 1)
        return estilos;
    if (texto.startsWith(QLatin1Char('[')))
        texto.remove(0, 1);
    if (texto.endsWith(QLatin1Char(']')))
        texto.chop(1);
    Rtl::TStringList partes;
    partes.setCommaText(texto);
    const Rtl::TEnumInfo &membros = RtlEnumInfo(static_cast<Rtl::TFontStyle *>(nullptr));
    for (const QString &parte : partes) {
        const int ordinal = membros.Value(parte);
        if (ordinal >= 0)
            estilos.Include(static_cast<Rtl::TFontStyle>(ordinal));
    }
    return estilos;
}

} // namespace UClassFuncoes
