#pragma once
// Data access of CODIGOBENEFICIO (key UF, CODPROD, CODIGOTRIBUTARIO) and CODIGOBENEFICIO_CONFIG (key UF,
// CODIGOTRIBUTARIO) on the connection given (not owned). Writes answer false when no row changed and wrap a
// failure in "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da <class>.", CR, "Motivo: " and
// the reason; reads answer null when no row matches.
#include "foundation/data/UGenericDAO.h"
#include "tax/UCodigobeneficio.h"
#include <memory>

namespace UCodigobeneficioDAO {

class TCodigobeneficioDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TCodigobeneficioDAO(Db::TConnection *pConexao);
    // A condition without WHERE gets it in front.
    std::unique_ptr<UCodigobeneficio::TColCodigobeneficio> RetornaColecao(const QString &pCondicao = QString());
    std::shared_ptr<UCodigobeneficio::TCodigobeneficio> Retorna(const QString &pUF, const QString &pCodprod,
                                                                const QString &pCodigotributario);
    bool Insere(UCodigobeneficio::TCodigobeneficio &p);
    // Kind and code of the row of the record's key.
    bool Update(const UCodigobeneficio::TCodigobeneficio &p);
    // The row of the key; every row of the state and product when pCodigotributario is empty.
    bool Deleta(const QString &pUf, const QString &pCodprod, const QString &pCodigotributario);
    // Each item in order, in one transaction (joining the caller's); false at the first false.
    bool InsereColecao(const UCodigobeneficio::TColCodigobeneficio &pLista);
    bool UpdateColecao(const UCodigobeneficio::TColCodigobeneficio &pLista);
    bool DeletaColecao(const UCodigobeneficio::TColCodigobeneficio &pLista);
    // The key's row exists and its code equals pCodigoBeneficio, ignoring case.
    bool ExisteCodBeneficio(const QString &pUF, const QString &pCodprod, const QString &pCodigotributario,
                            const QString &pCodigoBeneficio);
    // Any row of the state, kind and code.
    bool ExisteCodTributario(const QString &pUF, const QString &pCodigotributario, int pTipoCodTributario);
};

class TCodigobeneficio_configDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TCodigobeneficio_configDAO(Db::TConnection *pConexao);
    // The condition carries its own WHERE.
    std::unique_ptr<UCodigobeneficio::TColCodigobeneficio_config> RetornaColecao(const QString &pCondicao = QString());
    std::shared_ptr<UCodigobeneficio::TCodigobeneficio_config> Retorna(const QString &pUF,
                                                                       const QString &pCodigotributario);
    bool Insere(UCodigobeneficio::TCodigobeneficio_config &p);
    bool Update(const UCodigobeneficio::TCodigobeneficio_config &p);
    bool Deleta(const QString &pUF, const QString &pCodigotributario);
    bool InsereColecao(const UCodigobeneficio::TColCodigobeneficio_config &pLista);
    bool UpdateColecao(const UCodigobeneficio::TColCodigobeneficio_config &pLista);
    bool DeletaColecao(const UCodigobeneficio::TColCodigobeneficio_config &pLista);
    // The distinct (code, kind) pairs, as records with only those two set; null when none.
    std::unique_ptr<UCodigobeneficio::TColCodigobeneficio_config>
    RetornaColCodTrib(const QString &pCondicao = QString());

    // The flags read as true only for a stored 1.
    std::shared_ptr<Rtl::TPersistent> PreencheObjeto(const Db::TQuery &pDataSet) override;
};

} // namespace UCodigobeneficioDAO
