# The PDIF writer, natively and under Wine, against the goldens in data/pdifwriter.
kov_portable_tests(pdifwriter_tests ${T}/plugins/pdifwriter LIBS plugin_pdifwriter)
