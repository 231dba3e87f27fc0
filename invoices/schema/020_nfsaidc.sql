/* Outgoing invoice header: the columns the foundation reads; the invoice area owns the rest. */
CREATE TABLE NFSAIDC (
    CODEMPRESA                      VARCHAR(2) NOT NULL,
    NUMNF                           VARCHAR(10) NOT NULL,
    DT_EMISSAO                      DATE,
    MODELO                          VARCHAR(2),
    CONSTRAINT PK_NFSAIDC PRIMARY KEY (CODEMPRESA, NUMNF)
);
