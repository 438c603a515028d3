301	Keep ringing. She said, keep ringing. The boats must hear.	鳴らし続けろ。あの子が言った。船に届くように。
1 angry	The claws guard the bell! Break them first!	鋏が鐘を守ってる！　先にあれを壊すんだ！
