scene sbg0002
music 13
9 sad	How vulgar. I believe I feel better.	なんて野蛮。……少し、すっきりしたわ。
8 sad	He isn't ringing at the lamps. He is ringing for one.	あの人は、灯りを憎んで鳴らしているのではない。灯りを待っているのよ。
1	Commissioner?	長官？
8	I told him to keep ringing until I came back with a light. I was twelve.	灯りを持って戻るまで鳴らし続けて、と私が言ったの。十二歳だった。
9	Then you are rather late. Shall we?	ずいぶんな遅刻ね。参りましょうか。
