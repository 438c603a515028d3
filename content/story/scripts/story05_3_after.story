301	The rope is gone. Who will warn the boats?	綱が切れた。誰が船に知らせるのだ。
8 sad	They're all in, Mr Carillon. Every one. I've brought the light.	みんな帰り着いたわ、カリヨンさん。一艘残らず。灯りを持ってきたの。
301	...Little Odile. You took your time.	……ちびのオディールか。遅かったな。
