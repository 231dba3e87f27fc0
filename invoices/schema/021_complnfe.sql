/* NF-e complement of an outgoing invoice: its electronic series and the authority's status. */
CREATE TABLE COMPLNFE (
    CODEMPRESA                      VARCHAR(2) NOT NULL,
    NUMNF                           VARCHAR(10) NOT NULL,
    SERIE                           VARCHAR(3),
    SERIEARQUIVOELETRONICO          VARCHAR(3),
    STATUS                          VARCHAR(1),
    STATUSPROC                      VARCHAR(10)
);
CREATE INDEX IDX_COMPLNFE_NF ON COMPLNFE (CODEMPRESA, NUMNF);
