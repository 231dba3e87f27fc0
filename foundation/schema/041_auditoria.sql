/* Audit of sale-document cancellations. Callers may leave ID empty, so it is not a key. Texts are
   written as given, so they are wide enough for what the callers put in them. */
CREATE TABLE AUDITORIA (
    ID                   VARCHAR(40),
    CODEMPRESA           VARCHAR(2),
    TIPOPEDIDO           VARCHAR(2),
    CODPEDIDO            VARCHAR(20),
    NUMNF                VARCHAR(10),
    SERIE                VARCHAR(5),
    CODEMPRESAPEDIDO     VARCHAR(2),
    CODCLIENTE           VARCHAR(8),
    CODVENDEDOR          VARCHAR(4),
    DATAFATURAMENTO      DATE,
    CODEMPRESAIMPORTADO  VARCHAR(2),
    TIPOPEDIDOIMPORTADO  VARCHAR(2),
    CODPEDIDOIMPORTADO   VARCHAR(20),
    VALOR                DOUBLE PRECISION,
    MOTIVO               VARCHAR(500),
    ACAO                 INTEGER,
    TIPO                 INTEGER,
    USUARIO              VARCHAR(20),
    USUARIOSOLICITANTE   VARCHAR(20),
    USUARIOALCADA        VARCHAR(20),
    TIPOLIBERACAO        VARCHAR(20),
    DATA                 DATE,
    HORA                 VARCHAR(8),
    SISTEMA              VARCHAR(3),
    OBSERVACAO           VARCHAR(500),
    TIPODOCUMENTOPEDIDO  INTEGER
);

CREATE INDEX IDX_AUDITORIA_PEDIDO ON AUDITORIA (CODEMPRESA, TIPOPEDIDO, CODPEDIDO);
