#pragma once
// Data access of REGIMEESPECIAL and its id generator.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace URegimeEspecial {
class TRegimeEspecial;
class TColRegimeEspecial;
} // namespace URegimeEspecial

namespace URegimeEspecialDao {

class TRegimeEspecialDao {
public:
    explicit TRegimeEspecialDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // Reads give new objects, or null when no row matches.
    std::unique_ptr<URegimeEspecial::TColRegimeEspecial> FRetornaColecao(const QString &pCodigoEmpresa);
    std::unique_ptr<URegimeEspecial::TRegimeEspecial> FRetorna(int pId);
    // The company's regime of kind 1; with a date (dd/mm/yyyy) only one whose period contains it.
    std::unique_ptr<URegimeEspecial::TRegimeEspecial> FRetornaCodEmpresa(const QString &pCodEmpresa,
                                                                         const QString &pDataEmissao);
    // The company has a regime of kind 1.
    bool FRetornaRegistroTipo(const QString &pCodEmpresa);

    bool FInsere(const URegimeEspecial::TRegimeEspecial &pRegimeEspecial);
    bool FInsereColecao(const URegimeEspecial::TColRegimeEspecial &pRegimeEspecial);
    bool FUpdate(const URegimeEspecial::TRegimeEspecial &pRegimeEspecial);
    bool FUpdateColecao(const URegimeEspecial::TColRegimeEspecial &pColeRegimeEspecial);
    bool FDeleta(int pID);
    bool DeletaRegimeEmpresa(const QString &pCodEmpresa);

    // Next id of GEN_REGIMEESPECIAL, creating the generator when it is missing.
    int RetornaGenRegimeEspecial(const QString &pCodEmpresa = QString());

private:
    Db::TConnection *FConexao;
};

} // namespace URegimeEspecialDao
