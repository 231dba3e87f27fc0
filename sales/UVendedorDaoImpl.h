#pragma once
// Data access of VENDEND through the generic layer: sellers by code, bar code or back-office id, lists
// by a caller's condition (literal SQL; " WHERE " goes in front unless it names WHERE), the light list
// of the pickers, and writes that answer false when no row changed. Every seller read gets its company.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UFiliaisDao {
class TFiliaisDao;
}
namespace UVendedor {
class TVendedor;
class TColVendend;
class TColVendendSimples;
} // namespace UVendedor

namespace UVendedorDaoImpl {

class TVendedorDaoImpl : public UGenericDAO::TGenericDAO {
public:
    explicit TVendedorDaoImpl(Db::TConnection *pConexao);
    ~TVendedorDaoImpl() override;

    std::shared_ptr<UVendedor::TVendedor> FRetorna(const QString &pCodvendedor, bool vPeloCodBarrasVend = false);
    std::shared_ptr<UVendedor::TVendedor> FRetorna2(const QString &pCod_vendedor_java);
    std::unique_ptr<UVendedor::TColVendend> FRetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UVendedor::TColVendendSimples> FRetornaColecaoSimples(const QString &pCondicao = QString());
    // Empty when there is no seller of that code.
    QString FRetornaNomeVendedor(const QString &pCodigo);

    bool FInsere(UVendedor::TVendedor &pVendend);
    // One transaction (or the caller's): the first failure raises and leaves none of the list written.
    bool FInsereColecao(const UVendedor::TColVendend &pVendend);
    bool FUpdate(const UVendedor::TVendedor &pVendend);
    bool FUpdateColecao(const UVendedor::TColVendend &pVendend);
    bool FDeleta(const QString &pCodvendedor);

    // Filial := the company of CodEmpresa, null when there is none.
    void PreencheCamposComplementares(UVendedor::TVendedor &pVendend);

private:
    std::shared_ptr<UVendedor::TVendedor> Preenchido(std::shared_ptr<UVendedor::TVendedor> pVendend);

    std::unique_ptr<UFiliaisDao::TFiliaisDao> vFiliaisDao;
};

} // namespace UVendedorDaoImpl
