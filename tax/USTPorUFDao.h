#pragma once
// Data access of STNASAIDAPORUF, the ST and FCP rates of a product per destination state. Reads give new
// objects, or null when no row matches; their failures raise "Desculpe, houve uma falha ao buscar os
// registros" (the product's list) or "Houve uma falha na pesquisa." (one state). Each write runs in one
// transaction (joining the caller's) and raises its own fixed text when it fails, writing nothing.
#include <QString>
#include <QStringList>
#include <memory>

namespace Db {
class TConnection;
}
namespace USTPorUF {
class TSTporUF;
class TColSTporUF;
} // namespace USTPorUF

namespace USTPorUFDao {

class TSTPorUFDao {
public:
    explicit TSTPorUFDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    std::unique_ptr<USTPorUF::TColSTporUF> Buscar(const QString &pCodigo);
    std::unique_ptr<USTPorUF::TSTporUF> Buscar(const QString &pCodProd, const QString &pUF);
    // The FCP rate of the product in the state; 0 without a row.
    double RetornaAliqFCP(const QString &pCodprod, const QString &pUF);
    // Update-or-insert of every record (the first failure raises "Desculpe, houve uma falha ao gravar as
    // alterações.").
    bool Gravar(const USTPorUF::TColSTporUF &pColSTPorUF);
    // The record's rates copied to every state of the list (a failure raises "Desculpe, houve uma falha
    // ao preencher a lista de estados").
    bool PrimeiraInteracao(const USTPorUF::TSTporUF &pSTPorUF, const QStringList &pListaUF);

private:
    Db::TConnection *FConexao;
};

} // namespace USTPorUFDao
