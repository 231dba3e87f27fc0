#pragma once
// The accounting account picker: lists the chart of accounts (CONTACT), filtered by posting or balance
// nature and, when asked, analytic accounts only; the user searches, re-orders (keys A, R, D) and picks
// one. The caller sets the filters, shows it modally and reads MContaAnal (empty: cancelled), MContaRedu,
// MDescricao, MAnalSint, MNatSaldo and MNatLancamentos.
//
// Dorvane shows the earlier layout (leDorvane): no search box, order keys or wheel, its own captions and
// buttons, ordered by analytic account unless told otherwise, and a choice returns only MContaAnal and
// MContaRedu.
#include <QDialog>
#include <memory>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace Db {
class TClientDataSet;
class TDataSetModel;
} // namespace Db

namespace MostraContas {

enum TOrdenacao { odContaAnal, odContaRedu, odDescricao };
enum TLeiaute { lePlovantCore, leDorvane };

class TFMostraContas : public QDialog {
    Q_OBJECT
public:
    explicit TFMostraContas(QWidget *parent = nullptr, TLeiaute pLeiaute = lePlovantCore);
    ~TFMostraContas() override;

    // ---- caller-set fields and results
    bool MMostrarContasSint = true;
    QString MNatSaldo;
    QString MNatLancamentos;
    TOrdenacao MOrdenacao = odDescricao;
    QString MContaAnal;
    QString MDescricao;
    int MContaRedu = 0;
    QString pCodEmpresa;
    QString MAnalSint;

    // ---- controls
    std::unique_ptr<Db::TClientDataSet> ContaCt;
    QTableView *GridContas = nullptr;
    QLabel *LbOrdenacao = nullptr;
    QGroupBox *GbPesquisa = nullptr;
    QGroupBox *RgFiltro = nullptr; // "Pesquisar por:"; its ItemIndex is RgFiltroItemIndex()
    QRadioButton *RgFiltroAnalitica = nullptr;
    QRadioButton *RgFiltroReduzida = nullptr;
    QRadioButton *RgFiltroDescricao = nullptr;
    QLineEdit *DescContas = nullptr;
    QPushButton *BtLimpoa = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

    int RgFiltroItemIndex() const;
    void setRgFiltroItemIndex(int Value);

    // ---- handlers
    void FormShow();
    void FormClose();
    bool FormKeyDown(QKeyEvent *Key); // true when handled
    void AbreContas();                // the statement for the current filters and order
    void DescContasChange();
    void RgFiltroClick();
    void BtLimpoaClick();
    void BtOkClick();
    void BtCancelarClick();
    void GridContasDblClick();

    // The statement last run.
    QString SQLContas() const { return FSQL; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Cancela();
    void Escolhe();

    std::unique_ptr<Db::TDataSetModel> FModelo;
    QString FSQL;
    bool FFiltroAppInstalado = false;
    bool FEmExibicao = false;
    TLeiaute FLeiaute;
};

} // namespace MostraContas
