# The web page: link options, preloaded assets and the page shell.
