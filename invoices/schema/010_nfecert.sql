/* The NF-e signer's settings text per company and machine (disk serial), with the A3 mark. */
CREATE TABLE NFECERT (
    CODEMPRESA          VARCHAR(2) NOT NULL,
    TEXTOCERTIFICADO    BLOB SUB_TYPE 1,
    SERIALHD            VARCHAR(60) NOT NULL,
    CERTIFICADOA3       VARCHAR(1),
    SERIECERTIFICADO    VARCHAR(60),
    CONSTRAINT PK_NFECERT PRIMARY KEY (CODEMPRESA, SERIALHD)
);
